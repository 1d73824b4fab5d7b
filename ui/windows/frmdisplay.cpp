/*
 * The reading window: builds its tabs, fields and menus, then showProfile fills them from a
 * profile, one control for each reading field, matched to kReadingFields by index. Back, Print and
 * About are handed to the window manager given at construction. Closing deletes the window and
 * shows the exit screen unless it closes for Back. fieldText reads back what a label or paragraph
 * field shows.
 */
#include "ui/windows/frmdisplay.h"

#include "engine/picturecache.h"
#include "ui/controls/focusring.h"
#include "ui/controls/highcontrast.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/readingdrop.h"
#include "ui/windows/windowmanager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// A value control is announced with its field's name first: "Rune stone: Fehu".
QString spoken(const orv::ReadingField& field, const QString& value) {
    // The field's name is translated in its own context first, then placed into the shared
    // pattern.
    return QCoreApplication::translate("orv::ReadingFields", "%1: %2")
        .arg(QCoreApplication::translate(orv::kReadingFieldsContext, field.spokenAs), value);
}

// What a picture shows, its kind and name: "A picture of the rune stone Fehu".
QString pictureDescription(const orv::ReadingField& field, const QString& name) {
    // Whole sentences, so each language can word them its own way.
    return (field.list == orv::ImageList::IMGTarotCard
                ? QCoreApplication::translate("frmDisplay", "A picture of the tarot card %1")
                : QCoreApplication::translate("frmDisplay", "A picture of the rune stone %1"))
        .arg(name);
}

} // namespace

frmDisplay::frmDisplay(orv::WindowManager& windows) : windows_(windows) {
    setObjectName(QStringLiteral("frmDisplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    orv::style::makeFixedWindow(this);
    setFont(orv::style::verdana(8.25));
    buildLayout();
    buildMenus();
    // A client area of 9135 × 8175 twips, about 609 × 545 pixels.
    orv::style::fixClientSize(this, orv::twipRect(0, 0, 9135, 8175).size());
    orv::acceptReadingDrops(windows_, this);
    orv::style::followHighContrast(this);
    orv::style::showFocusOnReturn(this);
    Form_Load();
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::showProfile(const orv::SignProfile& profile) {
    // Every new reading opens on the sun-sign tab, also one that replaces a reading on screen.
    SSTab1_->setCurrentIndex(0);
    // For each field, the first of label, paragraph or picture that is set is the one filled.
    for (int i = 0; i < orv::kReadingFieldCount; ++i) {
        const orv::ReadingField& field = orv::kReadingFields[std::size_t(i)];
        const FieldControl& control = fields_[std::size_t(i)];
        const QString text = orv::shownText(profile, field.text);
        if (control.label) {
            control.label->setText(text);
            // A label that does not wrap grows to fit its new text; a wrapping one keeps its box.
            if (!control.label->wordWrap())
                control.label->adjustSize();
            control.label->setAccessibleName(spoken(field, text));
        } else if (control.paragraph) {
            // A paragraph's CR LF is one line break; the box keeps it as "\n".
            QString lines = text;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            control.paragraph->setPlainText(lines);
        } else if (control.picture) {
            // When no picture comes back, the one shown before and its spoken texts stay as they
            // were.
            if (const auto image =
                    orv::picture(field.list, profile.*field.picture, devicePixelRatioF())) {
                control.picture->setPicture(*image);
                control.picture->setAccessibleName(spoken(field, text));
                control.picture->setAccessibleDescription(pictureDescription(field, text));
            }
        }
    }
}

QString frmDisplay::fieldText(int field) const {
    // An index out of range gives an empty string, as does a picture field.
    if (field < 0 || field >= orv::kReadingFieldCount)
        return {};
    const FieldControl& control = fields_[std::size_t(field)];
    if (control.label)
        return control.label->text();
    if (control.paragraph)
        return control.paragraph->toPlainText();
    return {};
}

void frmDisplay::Form_Load() {
    SSTab1_->setCurrentIndex(0);
}

void frmDisplay::cmdBack_Click() {
    // Set first, so a close that follows from Back does not show the exit screen.
    closingForBack_ = true;
    windows_.backToMainWindow();
}

void frmDisplay::mnuFileBack_Click() {
    cmdBack_Click();
}

void frmDisplay::cmdPrint_Click() {
    windows_.runReportWindow(this);
}

void frmDisplay::mnuPrint_Click() {
    cmdPrint_Click();
}

void frmDisplay::mnuAbout_Click() {
    windows_.runAboutBox(this);
}

void frmDisplay::Form_Unload() {
    if (!closingForBack_)
        windows_.showExitScreen();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    // A close is never refused; the unload step runs once it is accepted.
    event->accept();
    Form_Unload();
}

void frmDisplay::showEvent(QShowEvent* event) {
    // Only the first show the program requests centres the window and puts focus on the tabs;
    // later ones, such as one showing a new reading, leave the window where the user put it.
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        orv::style::centreOnScreen(this);
        SSTab1_->setFocus();
    }
    QMainWindow::showEvent(event);
}
