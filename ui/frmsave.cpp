#include "ui/frmsave.h"

#include "engine/imagecatalog.h"
#include "engine/modstavemancy.h"
#include "persistence/savedreading.h"
#include "shell/modhelp.h"
#include "shell/platform.h"
#include "ui/frmdisplay.h"
#include "ui/frmmain.h"
#include "ui/modrtb.h"
#include "ui/reportcomposer.h"
#include "ui/reportprint.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

QFont faceOf(const QString& family, qreal points, bool bold = false) {
    QFont f(family);
    f.setFamilies({family, QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

const QString kVerdana = QStringLiteral("Verdana");

} // namespace

frmSave::frmSave(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSave"));
    setModal(true);
    setWindowTitle(orv::kWindowTitle);
    setWindowIcon(orv::programIcon());
    setFixedSize(7665 / kTwipsPerPixel, 7560 / kTwipsPerPixel);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(faceOf(kVerdana, 8.25));
    buildControls();
    Form_Load();
}

void frmSave::buildControls() {
    Label14 = makeLinkLabel("Label14",
                            QStringLiteral("Join The Kestra Orvalin Rune And Tarot Forum Online"));
    Label14->setGeometry(twips(1440, 0, 4830, 195));
    Label1 = makeLinkLabel("Label1", QStringLiteral("Click Here To Visit ") +
                                         orv::kMakerWebAddress + QStringLiteral(" Now"));
    Label1->setGeometry(twips(1620, 180, 4470, 195));
    // Both banners fit their text and stay centred where they were laid out.
    for (QLabel* banner : {Label14, Label1}) {
        const int centre = banner->geometry().center().x();
        banner->adjustSize();
        banner->move(centre - banner->width() / 2, banner->y());
    }

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(twips(0, 390, 7665, 6135));
    RTB->setAcceptRichText(true);
    RTB->setFont(faceOf(kVerdana, 9.75));
    RTB->document()->setDefaultFont(RTB->font());

    const auto makeButton = [this](const char* name, const QString& caption, const QFont& face,
                                   const QRect& at) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(face);
        button->setGeometry(at);
        QPalette silver = button->palette();
        silver.setColor(QPalette::Button, QColor(192, 192, 192));
        button->setPalette(silver);
        return button;
    };
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"),
                         faceOf(QStringLiteral("MS Sans Serif"), 8.25, true),
                         twips(5400, 6570, 1125, 345));
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), faceOf(kVerdana, 8.25, true),
                          twips(6540, 6570, 1125, 345));
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);

    Label8 = makeLinkLabel(
        "Label8", QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                                 "make money online. Get this software fully branded for your "
                                 "website. Click here for more details."));
    // Laid out one pixel taller than the window; it ends with the window instead.
    Label8->setGeometry(twips(0, 6960, 7665, 7560 - 6960));
    Label8->setWordWrap(true);

    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    RTB->setFocus();
}

QLabel* frmSave::makeLinkLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    QFont face = faceOf(kVerdana, 8.25, true);
    face.setUnderline(true);
    label->setFont(face);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette darkGreen = label->palette();
    darkGreen.setColor(QPalette::WindowText, QColor(0, 64, 0));
    label->setPalette(darkGreen);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    return label;
}

bool frmSave::eventFilter(QObject* watched, QEvent* event) {
    // A label is clicked when the left button is let go over it, as with a button.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == Label1)
                Label1_Click();
            else if (label == Label14)
                Label14_Click();
            else if (label == Label8)
                Label8_Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSave::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where)
        move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmSave::Form_Load() {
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
    if (!orv::platform().setUpPrinter(this, printer, RTB->textCursor().hasSelection()))
        return;
    orv::printRichText(RTB, printer);
}

void frmSave::Form_Unload() {
    if (orv::hookedRichText() == RTB)
        orv::UnhookRichTextLinks();
}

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
