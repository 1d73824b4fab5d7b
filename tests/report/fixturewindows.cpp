// Stand-ins for the main and reading windows until the real ones are in the tree.
#include "reportsupport.h"

#include "engine/birthdetails.h"
#include "engine/modstavemancy.h"
#include "engine/signprofile.h"
#include "engine/sunsign.h"
#include "shell/platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "fixturewindows.h"

// The object names given here are the ones enterInputs and the report tests find with findChild.
// Each combo box is parented to the window, so Qt deletes it with the window.
FixtureMain::FixtureMain() {
    setObjectName(QStringLiteral("frmMain"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    const auto list = [this](const char* name, const QStringList& entries) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(entries);
        return box;
    };
    cmbDate = list("cmbDate", orv::dayEntries());
    cmbMonth = list("cmbMonth", orv::monthEntries());
    cmbYear = list("cmbYear", orv::yearEntries());
}

// reading is created without a parent, so the window must delete it itself.
FixtureMain::~FixtureMain() {
    delete reading;
}

// Mirrors the real Stavemancy button. On a refusal it shows the message and returns before any
// global or window changes. Otherwise it stores the trimmed inputs in modStavemancy and builds a
// new reading window from the sign's profile.
void FixtureMain::cmdStavemancy_Click() {
    if (const auto refusal =
            orv::validateBirthDetails(txtName->text(), cmbYear->currentText(),
                                      cmbMonth->currentIndex(), cmbDate->currentIndex())) {
        orv::showMessage(this, refusal->text, refusal->icon);
        return;
    }
    modStavemancy::strName = txtName->text().trimmed();
    // The year's text is parsed and narrowed to qint16.
    modStavemancy::intYear = qint16(cmbYear->currentText().trimmed().toInt());
    modStavemancy::strMonth = cmbMonth->currentText().trimmed();
    modStavemancy::intDate = qint16(cmbDate->currentText().trimmed().toInt());
    // The sun sign comes from the month and day list positions, not from their texts.
    modStavemancy::strSunSign = orv::sunSignFor(cmbMonth->currentIndex(), cmbDate->currentIndex());
    const orv::SignProfile* p = orv::profileForSign(modStavemancy::strSunSign);
    // The previous reading window is deleted before the new one is built, so repeated clicks keep
    // only one.
    delete reading;
    reading = new QWidget;
    reading->setObjectName(QStringLiteral("frmDisplay"));
    // Both helpers parent their widget to reading, so deleting reading also deletes every label
    // and box.
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(orv::text(text), reading);
        l->setObjectName(QString::fromLatin1(name));
    };
    const auto box = [this](const char* name, const char* text) {
        auto* b = new QTextEdit(reading);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        // CR LF pairs become LF so the read-only box shows plain line breaks.
        b->setPlainText(orv::text(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    };
    label("lblCorrespondingRuneStone", p->CorrespondingRuneStone);
    label("lblKeywards", p->Keywords);
    label("lblAlternativeName", p->AlternativeNames);
    box("txtAboutYourRuneStone", p->AboutYourRuneStone);
    label("lblFavorableColor", p->FavorableColor);
    label("lblNordicGod", p->NordicGod);
    label("lblTarotCard", p->TarotCard);
    label("lblAboutYourTarotCard", p->AboutYourTarotCard);
    label("lblFavorablePlanet", p->FavorablePlanet);
    label("lblStoneWithPlanet", p->StoneWithPlanet);
    label("lblAlternativeNameWithPlanet", p->AlternativeNamesWithPlanet);
    label("lblKeywardsWithPlanet", p->KeywordsWithPlanet);
    box("txtAboutYourRuneStoneWithPlanet", p->AboutYourRuneStoneWithPlanet);
    label("lblGodWithPlanet", p->GodWithPlanet);
    label("lblColorWithPlanet", p->ColorWithPlanet);
    label("lblTarotCardWithPlant", p->TarotCardWithPlanet);
    label("lblAboutYourTarotCardWithPlanet", p->AboutYourTarotCardWithPlanet);
    // Hides the main window and shows the reading, as the real button switches between them.
    hide();
    reading->show();
}

// Holds FixtureMain by value, so the one heap object in windows_ owns the main window and, through
// it, the reading window.
struct ReadingOnScreen::Windows {
    FixtureMain main;
};

// Shows the main window, fills its inputs, then clicks, in the same order a user would.
ReadingOnScreen::ReadingOnScreen(const Reading& reading) : windows_(std::make_unique<Windows>()) {
    windows_->main.show();
    enterInputs(&windows_->main, reading);
    windows_->main.cmdStavemancy_Click();
}

// Defaulted here, where Windows is complete, because unique_ptr needs the full type to delete it.
ReadingOnScreen::~ReadingOnScreen() = default;

QWidget* ReadingOnScreen::mainWindow() const {
    return &windows_->main;
}

// Stays null if validation refused the inputs and no reading was built.
QWidget* ReadingOnScreen::readingWindow() const {
    return windows_->main.reading;
}

// Each list entry is chosen by exact text. findText gives -1 when nothing matches, and
// setCurrentIndex(-1) then leaves that list with no selection. Day and year become text through
// QString::number, so they have no leading zeros.
void enterInputs(QWidget* mainWindow, const Reading& reading) {
    mainWindow->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(reading.name);
    const auto pick = [mainWindow](const char* list, const QString& text) {
        auto* box = mainWindow->findChild<QComboBox*>(QString::fromLatin1(list));
        box->setCurrentIndex(box->findText(text));
    };
    pick("cmbDate", QString::number(reading.day));
    pick("cmbMonth", reading.month);
    pick("cmbYear", QString::number(reading.year));
}
