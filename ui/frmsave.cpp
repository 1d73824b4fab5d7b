/*
 * Shows the current reading as a report in a modal, fixed-size dialog with Save and Print. The
 * constructor styles the window, buildControls creates the banners, the rich text box and the
 * buttons, and Form_Load then hooks address detection onto that box and composes the report from
 * what readReportSources gathers from the display and main windows. Save writes the name and date
 * values held in modStavemancy to a chosen file, and Print sends the box's document to a printer.
 * Closing through done() removes the link hook, but only while it is still on this dialog's box.
 */
#include "ui/frmsave.h"

#include "engine/imagecatalog.h"
#include "engine/modstavemancy.h"
#include "persistence/savedreading.h"
#include "platform/modhelp.h"
#include "platform/platform.h"
#include "ui/frmdisplay.h"
#include "ui/frmmain.h"
#include "ui/linklabel.h"
#include "ui/modrtb.h"
#include "ui/reportcomposer.h"
#include "ui/reportprint.h"
#include "ui/twips.h"
#include "ui/windowstyle.h"

#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

namespace {

const QColor kSilver{192, 192, 192};

} // namespace

// CustomizeWindowHint makes the window show only the hints listed with it: a title, a system menu
// and a close button.
frmSave::frmSave(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSave"));
    setModal(true);
    setWindowTitle(orv::kWindowTitle);
    setWindowIcon(orv::programIcon());
    setFixedSize(orv::twipRect(0, 0, 7665, 7560).size());
    orv::style::setBackground(this, orv::style::kLightGreen);
    setFont(orv::style::verdana(8.25));
    buildControls();
    // Form_Load works on RTB, so it has to come after buildControls has created it.
    Form_Load();
}

void frmSave::buildControls() {
    Label14 = makeLinkLabel("Label14",
                            QStringLiteral("Join The Kestra Orvalin Rune And Tarot Forum Online"),
                            orv::twipRect(1440, 0, 4830, 195));
    connect(Label14, &LinkLabel::clicked, this, &frmSave::Label14_Click);
    Label1 = makeLinkLabel("Label1",
                           QStringLiteral("Click Here To Visit ") + orv::kMakerWebAddress +
                               QStringLiteral(" Now"),
                           orv::twipRect(1620, 180, 4470, 195));
    connect(Label1, &LinkLabel::clicked, this, &frmSave::Label1_Click);
    // Both banners fit their text and stay centred where they were laid out.
    for (QLabel* banner : {Label14, Label1}) {
        // The centre is read before adjustSize, which keeps the left edge and changes only the
        // size. A banner at x 100 and 300 wide reads centre 249, and shrunk to 200 wide it is
        // moved to x 149.
        const int centre = banner->geometry().center().x();
        banner->adjustSize();
        banner->move(centre - banner->width() / 2, banner->y());
    }

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(orv::twipRect(0, 390, 7665, 6135));
    RTB->setAcceptRichText(true);
    RTB->setFont(orv::style::verdana(9.75));
    // Text composed without a font of its own then takes the box's 9.75 point face.
    RTB->document()->setDefaultFont(RTB->font());

    const auto makeButton = [this](const char* name, const QString& caption, const QFont& face,
                                   const QRect& at) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(face);
        button->setGeometry(at);
        QPalette silver = button->palette();
        silver.setColor(QPalette::Button, kSilver);
        button->setPalette(silver);
        return button;
    };
    QFont sansSerif = orv::style::verdana(8.25, true);
    // Save's font lists families to try in order, so a system without the first falls back to the
    // second; Print keeps the plain bold face.
    sansSerif.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"), sansSerif,
                         orv::twipRect(5400, 6570, 1125, 345));
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), orv::style::verdana(8.25, true),
                          orv::twipRect(6540, 6570, 1125, 345));
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);

    // Laid out one pixel taller than the window; it ends with the window instead.
    Label8 = makeLinkLabel(
        "Label8",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details."),
        orv::twipRect(0, 6960, 7665, 7560 - 6960));
    // Wrapping lets the long offer break over several lines inside its 600-twip strip (7560 minus
    // 6960).
    Label8->setWordWrap(true);
    connect(Label8, &LinkLabel::clicked, this, &frmSave::Label8_Click);

    // Tab goes from the report to Print and then to Save, though Save stands to the left of Print;
    // the report box starts with focus.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    RTB->setFocus();
}

LinkLabel* frmSave::makeLinkLabel(const char* name, const QString& caption, const QRect& at) {
    auto* label = new LinkLabel(caption, 8.25, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(at);
    orv::style::setForeground(label, orv::style::kDarkGreen);
    return label;
}

// Spontaneous show events come from the window system, such as restoring a minimised window, so
// only the program's own show or exec re-centres the dialog.
void frmSave::showEvent(QShowEvent* event) {
    // Centred when it opens; where the user moves it afterwards is the user's choice.
    if (!event->spontaneous())
        orv::style::centreOnScreen(this);
    QDialog::showEvent(event);
}

void frmSave::Form_Load() {
    // Because the hook comes first, each insertion composeReport makes reaches it through
    // contentsChange and is marked as it arrives; HookRichTextLinks also drops any hook another
    // box had.
    orv::HookRichTextLinks(RTB, this);
    orv::composeReport(RTB, orv::readReportSources(frmDisplay::current(), frmMain::current()));
    RTB->moveCursor(QTextCursor::Start);
}

void frmSave::cmdSave_Click() {
    const QString path = orv::platform().getSaveFileName(
        this, {QStringLiteral("Kestra Free Orvalin"), QStringLiteral("Kestra Free Orvalin (*.orv)"),
               orv::kSavedReadingSuffix});
    if (path.isEmpty())
        return;
    // writeSavedReading returns an empty string on success and otherwise the reason, shown with
    // the path in the platform's own separators.
    const QString reason =
        orv::writeSavedReading(path, modStavemancy::strName, modStavemancy::intDate,
                               modStavemancy::strMonth, modStavemancy::intYear);
    if (!reason.isEmpty())
        orv::showMessage(this,
                         QStringLiteral("The reading could not be saved as\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason),
                         orv::MessageIcon::Critical);
}

void frmSave::cmdPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kestra Orvalin Report"));
    // If setUpPrinter returns false nothing is printed; it is told whether the report has text
    // selected.
    if (!orv::platform().setUpPrinter(this, printer, RTB->textCursor().hasSelection()))
        return;
    orv::printRichText(RTB, printer);
}

void frmSave::Form_Unload() {
    // The hook is removed only while it is on this dialog's box, so a hook another window has
    // taken since is left alone.
    if (orv::hookedRichText() == RTB)
        orv::UnhookRichTextLinks();
}

// Accept, reject and closing the window all end in done, so the hook is released on every way out.
void frmSave::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmSave::Label1_Click() {
    orv::OpenWebPage(QStringLiteral("home-page"));
}

void frmSave::Label14_Click() {
    orv::OpenWebPage(QStringLiteral("home-page"));
}

void frmSave::Label8_Click() {
    orv::OpenWebPage(QStringLiteral("fully-branded"));
}
