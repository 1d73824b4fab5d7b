/*
 * Builds and runs the modal report dialog. The constructor lays out two linked banners, a
 * rich-text report box and Save and Print buttons, then Form_Load hooks link handling onto the box
 * and composes the report from the reading and main windows the window manager holds. Save checks
 * the stored name before asking for a path, then writes the name and birth date held in
 * modStavemancy. Print hands a chosen printer the box, saying whether text is selected. Every way
 * of closing passes through done, which unhooks the links only if this box is still the hooked
 * one.
 */
#include "ui/windows/frmsave.h"

#include "engine/modstavemancy.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"
#include "platform/dialogfolder.h"
#include "platform/platform.h"
#include "platform/webpages.h"
#include "ui/controls/controls.h"
#include "ui/controls/focusring.h"
#include "ui/controls/highcontrast.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/programicon.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/report/reportcomposer.h"
#include "ui/report/reportkeys.h"
#include "ui/report/reportlinks.h"
#include "ui/report/reportprint.h"
#include "ui/report/reporttextbox.h"
#include "ui/windows/offertexts.h"
#include "ui/windows/windowmanager.h"
#include "ui/windows/windowparts.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

namespace c = orv::controls;
namespace s = orv::style;

// With CustomizeWindowHint, only the hints listed here apply: a title, the system menu and a close
// button, with no minimise or maximise button.
frmSave::frmSave(const orv::WindowManager& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      windows_(windows) {
    setObjectName(QStringLiteral("frmSave"));
    setModal(true);
    setWindowTitle(orv::programCaption());
    setWindowIcon(orv::programIcon());
    // The window is 7665 twips wide, the same width the report box and the bottom offer fill.
    setFixedSize(orv::twipRect(0, 0, 7665, 7560).size());
    orv::style::setBackground(this, orv::style::kLightGreen);
    setFont(orv::style::verdana(8.25));
    buildControls();
    orv::style::followHighContrast(this);
    orv::style::showFocusOnReturn(this);
    // Form_Load needs RTB, so it runs after buildControls has made it.
    Form_Load();
}

frmSave::~frmSave() = default;

void frmSave::buildControls() {
    using orv::twipRect;
    // Both banners fit their text and stay centred where they were laid out.
    const auto banner = [this](const char* name, const QString& text, QRect box) {
        LinkLabel* label = c::linkLabel(this, {.name = name,
                                               .text = text,
                                               .at = box.topLeft(),
                                               .alignment = Qt::AlignHCenter | Qt::AlignTop});
        // The label keeps its own fitted width and is centred on the box. For example, Label14's
        // box centres at 1440 + 4830 / 2 = 3855 twips (converted to pixels), whatever its text's
        // width.
        label->move(box.center().x() - label->width() / 2, box.y());
        return label;
    };
    Label14 = banner("Label14", tr("Join The Kestra Orvalin Rune And Tarot Forum Online"),
                     twipRect(1440, 0, 4830, 195));
    Label1 = banner("Label1", tr("Click Here To Visit %1 Now").arg(orv::kMakerWebAddress),
                    twipRect(1620, 180, 4470, 195));

    RTB = new ReportTextBox(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    // The box starts at 390, just below Label1 (180 + 195 = 375), and ends at 6525, above the
    // buttons at 6570.
    RTB->setGeometry(twipRect(0, 390, 7665, 6135));
    RTB->setAcceptRichText(true);
    RTB->setFont(s::verdana(9.75));
    // Text the composer adds without a font of its own takes the document's default, so both are
    // set to the box's font.
    RTB->document()->setDefaultFont(RTB->font());
    // The report's runs are black, dark red and blue: its page stays white on any desktop,
    // and the addresses are marked (and printed) in the same blue.
    QPalette page = RTB->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    page.setColor(QPalette::Link, s::kBlue);
    page.setColor(QPalette::Highlight, s::kNavy);
    page.setColor(QPalette::HighlightedText, Qt::white);
    RTB->setPalette(page);
    // A page, black on white with the report's own colours, on any desktop.
    s::keepOwnColours(RTB);
    s::useOwnStyle(RTB);
    s::markFocus(RTB);

    QFont sansSerif = s::verdana(8.25, true);
    // Families are tried in order, and only Save is given this font.
    sansSerif.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    cmdSave = c::button(this, {.name = "cmdSave",
                               .text = tr("&Save"),
                               .box = twipRect(5400, 6570, 1125, 345),
                               .font = sansSerif});
    // Print runs from 6540 to 7665, ending at the window's right edge; Save ends 15 twips before
    // it.
    cmdPrint = c::button(
        this, {.name = "cmdPrint", .text = tr("&Print"), .box = twipRect(6540, 6570, 1125, 345)});
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);

    // Laid out one pixel taller than the window; it ends with the window instead.
    Label8 = c::linkLabel(this, {.name = "Label8",
                                 .text = orv::fullBrandOffer(),
                                 .box = twipRect(0, 6960, 7665, 7560 - 6960),
                                 .alignment = Qt::AlignHCenter | Qt::AlignTop});
    orv::parts::linkPages(
        {{Label1, "home-page"}, {Label14, "home-page"}, {Label8, "fully-branded"}});

    // Print comes before Save in the keyboard order, though Save sits to its left.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    orv::keys::linksAfter(cmdSave);
    orv::keys::enterPressesFocusedButton(this);
    orv::setUpReportKeys(this, RTB);
    RTB->setAccessibleName(tr("Reading report"));
    RTB->setFocus();
}

void frmSave::showEvent(QShowEvent* event) {
    // Centred when it opens; where the user moves it afterwards is the user's choice.
    if (!event->spontaneous())
        orv::style::centreOnScreen(this);
    QDialog::showEvent(event);
}

void frmSave::Form_Load() {
    // Links are hooked before the report is composed. Form_Unload releases the hook when the
    // dialog ends.
    orv::HookRichTextLinks(RTB, this);
    orv::composeReport(RTB,
                       orv::readReportSources(windows_.readingWindow(), windows_.mainWindow()));
    // The composed report is where editing starts: undo takes back only what the user typed.
    RTB->document()->clearUndoRedoStacks();
    // The report opens at its top.
    RTB->moveCursor(QTextCursor::Start);
}

void frmSave::cmdSave_Click() {
    // Said before a file is chosen: a name the file cannot hold would only be refused after.
    QString name = modStavemancy::strName;
    // The stored name itself is never changed; only the saved copy loses the characters a file
    // cannot hold. If nothing is left after trimming, the save is refused. Otherwise the user must
    // answer Yes before the shortened name is used.
    if (const QString reason = orv::unsavableNameReason(name); !reason.isEmpty()) {
        const QString kept = orv::savableName(name).trimmed();
        if (kept.isEmpty()) {
            orv::showMessage(this,
                             tr("%1\n\nWithout them no name is left, so the reading cannot be "
                                "saved.")
                                 .arg(reason),
                             orv::MessageIcon::Critical);
            return;
        }
        const orv::MessageAnswer answer = orv::showMessage(
            this,
            tr("%1\n\nSave the reading without them, with the name \"%2\"?").arg(reason, kept),
            orv::MessageIcon::Information, orv::MessageButtons::YesNo);
        if (answer != orv::MessageAnswer::Yes)
            return;
        name = kept;
    }
    orv::FileDialogOptions options;
    //: The Save dialog's title.
    options.title = tr("Kestra Free Orvalin", "Save dialog");
    options.filter = orv::savedReadingFilter();
    options.defaultSuffix = orv::kSavedReadingSuffix;
    const QString path = orv::askSaveFileName(this, options);
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    // An empty reason means the reading was written. The month goes in as its English name, the
    // value each month entry carries.
    const QString reason = orv::writeSavedReading(path, name, modStavemancy::intDate,
                                                  modStavemancy::strMonth, modStavemancy::intYear);
    if (!reason.isEmpty())
        orv::showMessage(this,
                         tr("The reading could not be saved as\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason),
                         orv::MessageIcon::Critical);
}

void frmSave::cmdPrint_Click() {
    const std::unique_ptr<QPagedPaintDevice> printer = orv::platform().choosePrinter(
        this, tr("Kestra Orvalin Report"), RTB->textCursor().hasSelection());
    // A null device means no printer was chosen. The device is owned here and released when the
    // method returns.
    if (printer)
        orv::printRichText(RTB, *printer);
}

void frmSave::Form_Unload() {
    // The check leaves alone a hook that now belongs to another box.
    if (orv::hookedRichText() == RTB)
        orv::UnhookRichTextLinks();
}

void frmSave::done(int result) {
    // QDialog sends accept, reject and a close of the window through done, so every way out
    // unhooks the links first.
    Form_Unload();
    QDialog::done(result);
}
