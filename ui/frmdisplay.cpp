/*
 * Runs the reading window. A file-level pointer tracks the one loaded window: the constructor sets
 * it, and unload and destruction clear it while it still points there, so current returns that
 * window or, when asked, builds one that deletes itself on close. Values reach named labels, text
 * boxes and pictures through setFieldText and setFieldPicture, and each control's screen reader
 * name becomes its stored prefix plus the value. Back brings the main window forward and closes;
 * any other close shows the exit screen unless the program is already ending. Links and help items
 * open named web pages.
 */
#include "ui/frmdisplay.h"

#include "platform/modhelp.h"
#include "ui/frmabout.h"
#include "ui/frmexitscreen.h"
#include "ui/frmmain.h"
#include "ui/frmsave.h"
#include "ui/picturebox.h"
#include "ui/twips.h"
#include "ui/windowstyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

frmDisplay* g_current = nullptr;

QString accessiblePrefix(const QWidget* control) {
    // Empty for a control given no prefix.
    return control->property("accessiblePrefix").toString();
}

} // namespace

frmDisplay::frmDisplay(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDisplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    orv::style::makeFixedWindow(this);
    setFont(orv::style::verdana(8.25));
    buildLayout();
    buildMenus();
    // After buildMenus, since the size fixed is that of the client area below the menu bar.
    orv::style::fixClientSize(this, orv::twipRect(0, 0, 9135, 8175).size());
    g_current = this;
    Form_Load();
}

frmDisplay::~frmDisplay() {
    // A newer window may already have replaced the pointer; only this window's entry is cleared.
    if (g_current == this)
        g_current = nullptr;
}

frmDisplay* frmDisplay::current(bool create) {
    if (!g_current && create)
        new frmDisplay; // sets g_current; deletes itself when closed
    return g_current;
}

void frmDisplay::setFieldText(const QString& control, const QString& text) {
    // A name matching no label or text box changes nothing.
    QWidget* widget = findChild<QWidget*>(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        // Word-wrapped labels keep their box; others resize to the new text.
        if (!label->wordWrap())
            label->adjustSize();
        // With the prefix "Favorable color" and the text "Red" the name becomes "Favorable color:
        // Red".
        label->setAccessibleName(accessiblePrefix(label) + QStringLiteral(": ") + text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // A paragraph's CR LF is one line break; the box keeps it as "\n".
        QString lines = text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box->setPlainText(lines);
    }
}

void frmDisplay::setFieldPicture(const QString& control, const QImage& picture,
                                 const QString& shows) {
    if (auto* box = findChild<PictureBox*>(control)) {
        box->setPicture(picture);
        box->setAccessibleName(accessiblePrefix(box) + QStringLiteral(": ") + shows);
    }
}

void frmDisplay::Form_Load() {
    SSTab1_->setCurrentIndex(0);
}

void frmDisplay::cmdBack_Click() {
    // Set first so Form_Unload, run from closeEvent, skips the exit screen.
    closingForBack_ = true;
    // The main window comes back before this one goes, so the program is never windowless.
    if (frmMain* main = frmMain::current()) {
        main->show();
        main->activateWindow();
    }
    close();
}

void frmDisplay::mnuFileBack_Click() {
    cmdBack_Click();
}

void frmDisplay::cmdPrint_Click() {
    frmSave report(this);
    report.exec();
}

void frmDisplay::mnuPrint_Click() {
    cmdPrint_Click();
}

void frmDisplay::Label61_Click() {
    orv::OpenWebPage(QStringLiteral("home-page"));
}

void frmDisplay::lblFullBrand_Click() {
    orv::OpenWebPage(QStringLiteral("fully-branded"));
}

void frmDisplay::lblCobrand_Click() {
    orv::OpenWebPage(QStringLiteral("co-brand"));
}

void frmDisplay::Label19_Click() {
    orv::OpenWebPage(QStringLiteral("co-brand"));
}

void frmDisplay::mnuOnline_Click() {
    orv::OpenWebPage(QStringLiteral("help-web-page"));
}

void frmDisplay::mnuVisit_Click() {
    orv::OpenWebPage(QStringLiteral("home-page"));
}

void frmDisplay::mnuUpdate_Click() {
    orv::OpenWebPage(QStringLiteral("download-web-page"));
}

void frmDisplay::mnuDonate_Click() {
    orv::OpenWebPage(QStringLiteral("donate"));
}

void frmDisplay::mnuMakeMoneyOnline_Click() {
    orv::OpenWebPage(QStringLiteral("fully-branded"));
}

void frmDisplay::mnuAbout_Click() {
    frmAbout about(this);
    about.exec();
}

void frmDisplay::Form_Unload() {
    // Cleared at close, before the deferred deletion, so current already reports no window while
    // this one is going.
    if (g_current == this)
        g_current = nullptr;
    if (!closingForBack_ && !orv::isEndingProgram())
        frmExitScreen::showExitScreen();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmDisplay::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        orv::style::centreOnScreen(this);
        SSTab1_->setFocus();
    }
    QMainWindow::showEvent(event);
}
