/*
 * Runs the exit screen and builds the refer-a-friend address. Form_Load fills in the caption, the
 * icon and one randomly picked appeal; Exit and closing the window both end the program. Each form
 * field holds its placeholder as real text: eventFilter empties it when the focus arrives and
 * restores it when the focus leaves an empty field. That is why cmdSubmit_Click treats a value
 * equal to placeholderOf as missing. valueOf and setTextOf are the only way the code reads and
 * writes the five fields.
 */
#include "ui/windows/frmexitscreen.h"

#include "platform/endprogram.h"
#include "platform/platform.h"
#include "platform/webpages.h"
#include "ui/controls/programicon.h"
#include "ui/controls/windowstyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Only the blank is trimmed from a field's value; line breaks belong to it.
QString trimBlanks(const QString& text) {
    // Only spaces are trimmed, from both ends. Example: "  a b \n " gives "a b \n", because the
    // trailing line break stops the trim from the right.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

namespace orv {

QUrl programPageAddress() {
    return QUrl(kMakerWebAddress + QStringLiteral("/kestra-orvalin.html"));
}

QUrl referralAddress(const ReferralValues& values) {
    // The values follow the page address as taf1 to taf6, in ReferralValues order with the
    // program's own page last. For example, the name becomes "&taf1=" followed by its
    // percent-encoding. The address is assembled as encoded bytes so that the encoding is kept
    // exactly as written.
    QByteArray address = pageAddress(QStringLiteral("zorv-refer-a-friend")).toEncoded();
    const QString parameters[] = {values.name,        values.email,
                                  values.message,     values.friendName,
                                  values.friendEmail, programPageAddress().toString()};
    int number = 1;
    for (const QString& value : parameters) {
        address += "&taf" + QByteArray::number(number++) + '=';
        address += QUrl::toPercentEncoding(value);
    }
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace orv

void frmExitScreen::Form_Load() {
    setWindowTitle(orv::programCaption());
    lblExitScreenCaption_->setText(orv::programCaption());
    lblExitScreenCaption_->adjustSize();
    const QIcon icon = orv::programIcon();
    setWindowIcon(icon);
    picExitScreenIcon_->setPixmap(icon.pixmap(QSize(32, 32), devicePixelRatioF()));
    const QStringList texts = appeals();
    // If the drawn index falls outside the four appeals, value() gives the first one.
    Label2_->setText(texts.value(orv::platform().randomBetween(0, 3), texts.constFirst()));
}

void frmExitScreen::cmdClose_Click() {
    orv::EndProgram();
}

void frmExitScreen::Check1_Click() {
    // A link dressed as a check box: a click that ticks it opens the site and clears it.
    if (!Check1_->isChecked())
        return;
    // Unticking before opening the page leaves the box clear, so every later tick opens the page
    // again.
    Check1_->setChecked(false);
    orv::OpenWebPage(QStringLiteral("home-page"));
}

void frmExitScreen::cmdSubmit_Click() {
    const orv::ReferralValues values{valueOf(txtName_), valueOf(txtEmail_), valueOf(txtMessage_),
                                     valueOf(txtFriendName_), valueOf(txtFriendEmail_)};
    const auto refuse = [this](const QString& text) {
        orv::showMessage(this, text, orv::MessageIcon::Critical);
    };
    // The checks run in this order: distinct addresses, then an '@' and a '.' in both, then each
    // field neither empty nor its placeholder. The first failure shows its message and nothing is
    // sent; for example, "a@b" is refused for having no '.'.
    if (values.email == values.friendEmail)
        return refuse(tr("Please Enter Distinct Email Addresses"));
    const auto proper = [](const QString& email) {
        return email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
    };
    if (!proper(values.email) || !proper(values.friendEmail))
        return refuse(tr("Please Enter Proper Email Address"));

    const std::pair<QObject*, const char*> required[] = {
        {txtName_, QT_TR_NOOP("Please Enter Your Name")},
        {txtEmail_, QT_TR_NOOP("Please Enter Your Email")},
        {txtMessage_, QT_TR_NOOP("Please Enter Your Message")},
        {txtFriendName_, QT_TR_NOOP("Please Enter Your Friend's Name")},
        {txtFriendEmail_, QT_TR_NOOP("Please Enter Your Friend's Email")},
    };
    for (const auto& [field, message] : required) {
        const QString value = valueOf(field);
        if (value.isEmpty() || value == placeholderOf(field))
            return refuse(tr(message));
    }
    orv::openAddress(orv::referralAddress(values));
}

void frmExitScreen::closeEvent(QCloseEvent* event) {
    // Closing by any means, such as the title bar, ends the program just as Exit does.
    event->accept();
    orv::EndProgram();
}

// These strings match the texts the fields were created with. Any other object gets an empty
// string.
QString frmExitScreen::placeholderOf(QObject* field) const {
    if (field == txtName_)
        return tr("Your Name");
    if (field == txtEmail_)
        return tr("Your Email Address");
    if (field == txtFriendName_)
        return tr("Friend's Name");
    if (field == txtFriendEmail_)
        return tr("Friend's Email Address");
    if (field == txtMessage_)
        return tr("Your Message");
    return {};
}

QString frmExitScreen::valueOf(QObject* field) const {
    if (field == txtMessage_) {
        // The message box's lines end in CR LF, as the form sends them.
        QString text = txtMessage_->toPlainText();
        return trimBlanks(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }
    // Any object that is neither the message box nor a line edit reads as empty.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return trimBlanks(line->text());
    return {};
}

void frmExitScreen::setTextOf(QObject* field, const QString& text) {
    if (field == txtMessage_)
        txtMessage_->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
}

bool frmExitScreen::refuseSpace(QObject* field) {
    orv::showMessage(this, tr("Email Address Cannot Contain Space"), orv::MessageIcon::Critical);
    // Returning true from the filter swallows the space keystroke, so it never reaches the field.
    // The focus is put back on the field the message box took it from.
    if (auto* widget = qobject_cast<QWidget*>(field))
        widget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmExitScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between this window's controls count; a message box or another
        // program taking the focus for a while leaves the fields alone.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const QString value = valueOf(watched);
        // A field showing its placeholder is emptied on focus-in. An empty field gets its
        // placeholder back on focus-out.
        if (event->type() == QEvent::FocusIn && value == placeholderOf(watched))
            setTextOf(watched, QString());
        else if (event->type() == QEvent::FocusOut && value.isEmpty())
            setTextOf(watched, placeholderOf(watched));
        break;
    }
    case QEvent::KeyPress:
        if ((watched == txtEmail_ || watched == txtFriendEmail_) &&
            static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" "))
            return refuseSpace(watched);
        break;
    default:
        break;
    }
    // Focus events and all other events go on to the base filter after this, so the fields still
    // receive them.
    return QWidget::eventFilter(watched, event);
}
