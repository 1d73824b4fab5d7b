// Generate from the main window's inputs to the reading window, Back, and the date checks.

#include "uitestutil.h"

#include "engine/picturecache.h"
#include "engine/signprofile.h"
#include "ui/controls/picturebox.h"
#include "ui/windows/windowmanager.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>

using namespace uitest;
using orv::ImageList;
using orv::MessageIcon;
using orv::SignProfile;

namespace {

// Where each field of a sign's row must appear, by control.
struct TextField {
    const char* control;
    // A pointer to a const char* member of SignProfile, read as row->*field, so one loop can
    // compare every text column with its control.
    const char* SignProfile::*field;
};
// Seventeen text fields; with the four pictures below, they make the 21 fields named by the first
// test. The control names must match the reading window's object names exactly.
const TextField kTextFields[] = {
    {"lblCorrespondingRuneStone", &SignProfile::CorrespondingRuneStone},
    {"lblKeywards", &SignProfile::Keywords},
    {"lblAlternativeName", &SignProfile::AlternativeNames},
    {"txtAboutYourRuneStone", &SignProfile::AboutYourRuneStone},
    {"lblFavorableColor", &SignProfile::FavorableColor},
    {"lblNordicGod", &SignProfile::NordicGod},
    {"lblTarotCard", &SignProfile::TarotCard},
    {"lblAboutYourTarotCard", &SignProfile::AboutYourTarotCard},
    {"lblFavorablePlanet", &SignProfile::FavorablePlanet},
    {"lblStoneWithPlanet", &SignProfile::StoneWithPlanet},
    {"lblAlternativeNameWithPlanet", &SignProfile::AlternativeNamesWithPlanet},
    {"lblKeywardsWithPlanet", &SignProfile::KeywordsWithPlanet},
    {"txtAboutYourRuneStoneWithPlanet", &SignProfile::AboutYourRuneStoneWithPlanet},
    {"lblGodWithPlanet", &SignProfile::GodWithPlanet},
    {"lblColorWithPlanet", &SignProfile::ColorWithPlanet},
    {"lblTarotCardWithPlant", &SignProfile::TarotCardWithPlanet},
    {"lblAboutYourTarotCardWithPlanet", &SignProfile::AboutYourTarotCardWithPlanet},
};

// Pairs a picture box with the profile's picture index and the image list it draws from; both
// tarot boxes use IMGTarotCard.
struct PictureField {
    const char* control;
    int SignProfile::*index;
    ImageList list;
};
const PictureField kPictureFields[] = {
    {"picStone", &SignProfile::StonePicture, ImageList::IMGStoneList},
    {"picTarotCard", &SignProfile::TarotCardPicture, ImageList::IMGTarotCard},
    {"picStonewithplanet", &SignProfile::StoneWithPlanetPicture, ImageList::IMGStoneListWithPlanet},
    {"picTarotCardWithPlanet", &SignProfile::TarotCardWithPlanetPicture, ImageList::IMGTarotCard},
};

// What a control shows: a label's caption, or a paragraph box's text.
QString shown(const frmDisplay* window, const char* control) {
    // Paragraph boxes are tried before labels. A name matching neither records a failure and
    // yields an empty string, so the remaining fields are still compared.
    if (auto* box = window->findChild<QPlainTextEdit*>(QString::fromLatin1(control)))
        return box->toPlainText();
    if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(control)))
        return label->text();
    ADD_FAILURE() << "no value control " << control;
    return {};
}

// Paragraph boxes show the text's CR LF as one line break, read back as "\n".
QString asShown(const char* text) {
    // For example, a stored 'a\r\nb' compares as 'a\nb'. Texts without CR LF pass through
    // unchanged, so label values can use this too.
    return orv::text(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// An unknown sign stops this helper before any field is read.
void expectReadingOf(const frmDisplay* window, const QString& sign) {
    const SignProfile* row = orv::profileForSign(sign);
    ASSERT_NE(row, nullptr) << sign.toStdString();
    for (const TextField& f : kTextFields)
        EXPECT_EQ(shown(window, f.control), asShown(row->*f.field))
            << sign.toStdString() << " " << f.control;
    for (const PictureField& f : kPictureFields) {
        auto* box = window->findChild<PictureBox*>(QString::fromLatin1(f.control));
        ASSERT_NE(box, nullptr) << f.control;
        // The picture is optional. With none, the box must hold a null image; with one, the box
        // must equal it and be two pixels wider and taller than it.
        const auto expected = orv::picture(f.list, row->*f.index);
        // Until the pictures exist the boxes stay empty.
        EXPECT_EQ(box->picture(), expected.value_or(QImage()))
            << sign.toStdString() << " " << f.control;
        if (expected) {
            EXPECT_EQ(box->size(), expected->size() + QSize(2, 2)) << f.control;
        }
    }
}

class Generate : public MainWindowTest {};

struct SignDate {
    int day, month, year;
    const char* sign;
};

// Dates sit on sign boundaries: 19 and 20 January give Capricorn then Aquarius, and 20 and 21
// November give Scorpio then Sagittarius. 29 February 1900 is accepted as Pisces. Each round
// builds a new main window, and ' rue ' must be stored trimmed and upper-cased as RUE. The month
// is stored as the combo's item text at index month minus one, so month 4 reads item 3.
TEST_F(Generate, EverySignFillsAll21FieldsOfAFreshReadingWindow) {
    const SignDate dates[] = {
        {5, 4, 1980, "Aries"},      {21, 4, 1966, "Taurus"},   {21, 5, 2001, "Gemini"},
        {21, 6, 1950, "Cancer"},    {23, 7, 1977, "Leo"},      {31, 8, 1999, "Virgo"},
        {21, 9, 1900, "Libra"},     {20, 11, 1933, "Scorpio"}, {21, 11, 2050, "Sagittarius"},
        {19, 1, 1945, "Capricorn"}, {20, 1, 1988, "Aquarius"}, {29, 2, 1900, "Pisces"},
    };
    for (const SignDate& d : dates) {
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        enter(" rue ", d.day, d.month, d.year);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr) << d.sign;
        EXPECT_TRUE(reading->isVisible()) << d.sign;
        EXPECT_FALSE(main->isVisible()) << d.sign << ": the main window is hidden";
        EXPECT_FALSE(main.isNull()) << d.sign << ": not closed";
        EXPECT_EQ(reading->parentWidget(), nullptr) << "shown without an owner";
        EXPECT_FALSE(reading->isModal());
        EXPECT_EQ(modStavemancy::strSunSign, QString::fromLatin1(d.sign));
        EXPECT_EQ(modStavemancy::strName, QStringLiteral("RUE"));
        EXPECT_EQ(modStavemancy::intDate, d.day);
        EXPECT_EQ(modStavemancy::strMonth, list("cmbMonth")->itemText(d.month - 1));
        EXPECT_EQ(modStavemancy::intYear, d.year);
        expectReadingOf(reading, QString::fromLatin1(d.sign));
        EXPECT_EQ(child<QTabWidget>(reading, "SSTab1")->currentIndex(), 0);
        // However long a value, it stays clear of the pictures and inside its page.
        for (const PictureBox* box : reading->findChildren<PictureBox*>()) {
            for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>()) {
                if (label == box)
                    continue;
                EXPECT_FALSE(label->geometry().intersects(box->geometry()))
                    << d.sign << " " << label->objectName().toStdString() << " runs under "
                    << box->objectName().toStdString();
                EXPECT_LE(label->geometry().right(), box->parentWidget()->width());
            }
        }
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(Generate, AriesShowsFehuTowerMarsThurisazAndEmperor) {
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(shown(reading, "lblCorrespondingRuneStone"), QStringLiteral("Fehu"));
    EXPECT_EQ(shown(reading, "lblTarotCard"), QStringLiteral("Tower"));
    EXPECT_EQ(shown(reading, "lblFavorablePlanet"), QStringLiteral("Mars"));
    EXPECT_EQ(shown(reading, "lblStoneWithPlanet"), QStringLiteral("Thurisaz"));
    EXPECT_EQ(shown(reading, "lblTarotCardWithPlant"), QStringLiteral("Emperor"));

    // Fehu's paragraph keeps its line break: two lines in the box, "\n" when read back.
    auto* box = child<QPlainTextEdit>(reading, "txtAboutYourRuneStone");
    // Two blocks means exactly one break. No CR may remain, so each CR LF became a single break
    // rather than two.
    EXPECT_EQ(box->document()->blockCount(), 2);
    EXPECT_TRUE(box->toPlainText().contains(QLatin1Char('\n')));
    EXPECT_FALSE(box->toPlainText().contains(QLatin1Char('\r')));

    // Screen readers hear what each value is.
    EXPECT_EQ(child(reading, "lblCorrespondingRuneStone")->accessibleName(),
              QStringLiteral("Corresponding rune stone: Fehu"));
    const QString stone = child(reading, "picStone")->accessibleName();
    // The stone's name is added to the accessible name only when picture 1 of IMGStoneList exists.
    EXPECT_EQ(stone, orv::picture(ImageList::IMGStoneList, 1) ? QStringLiteral("Rune stone: Fehu")
                                                              : QStringLiteral("Rune stone"));
}

TEST_F(Generate, ValuesSizedToTheirTextGrowToFitIt) {
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    for (const char* name :
         {"lblCorrespondingRuneStone", "lblAlternativeName", "lblFavorableColor", "lblNordicGod",
          "lblTarotCard", "lblStoneWithPlanet", "lblGodWithPlanet", "lblColorWithPlanet",
          "lblFavorablePlanet", "lblAlternativeNameWithPlanet", "lblTarotCardWithPlant"}) {
        auto* label = child<QLabel>(reading, name);
        // Each label must be at least as wide as its text asks and start at x = 216, so a long
        // value grows rightward from a fixed left edge.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        EXPECT_EQ(label->x(), 216) << name;
    }
}

TEST_F(Generate, TheMenuCommandDoesWhatTheButtonDoes) {
    // 14 October 1971 is Libra. The menu action must hide the main window and fill the reading
    // just as the button does.
    enter("ann", 14, 10, 1971);
    action(main, "mnuGenerateStavemancy")->trigger();
    ASSERT_NE(windows.readingWindow(), nullptr);
    EXPECT_TRUE(windows.readingWindow()->isVisible());
    EXPECT_FALSE(main->isVisible());
    expectReadingOf(windows.readingWindow(), QStringLiteral("Libra"));
}

// Once the main window is first drawn, a reading window is built ahead: hidden, and not loaded
// until Generate takes it, filled as a fresh one would be.
TEST_F(Generate, TakesTheReadingWindowBuiltAheadOnceTheMainWindowIsDrawn) {
    closeAllWindows();
    main = windows.createMainWindow();
    main->show();
    activate(main);
    // Activating the main window lets its first paint happen, which builds the hidden reading
    // window ahead. The manager reports no reading window until Generate hands out that same
    // object.
    const QPointer<frmDisplay> ahead = readingBuiltAhead();
    ASSERT_TRUE(ahead);
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_EQ(windows.readingWindow(), nullptr);

    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    EXPECT_EQ(reading, ahead.data());
    EXPECT_TRUE(reading->isVisible());
    EXPECT_FALSE(main->isVisible());
    expectReadingOf(reading, QStringLiteral("Aries"));
}

struct Refused {
    const char* name;
    int day, month, year;
    const char* message;
    MessageIcon icon;
};

TEST_F(Generate, ImpossibleDatesAreRefusedAndChangeNothing) {
    // The empty name is reported before its impossible 31 April, with no icon. February dates get
    // a message with no space before '!', and thirty-day months one with it, so the two texts come
    // from separate checks. 30 February 2000 is refused although 2000 is a leap year.
    const Refused cases[] = {
        {"", 31, 4, 1980, "Please Enter Your Name !", MessageIcon::None},
        {"ann", 29, 2, 1901, "Please Enter Correct Date Or Month!", MessageIcon::Information},
        {"ann", 30, 2, 2000, "Please Enter Correct Date Or Month!", MessageIcon::Information},
        {"ann", 31, 2, 1904, "Please Enter Correct Date Or Month!", MessageIcon::Information},
        {"ann", 31, 4, 1980, "Please Enter Correct Date Or Month !", MessageIcon::Information},
        {"ann", 31, 6, 1980, "Please Enter Correct Date Or Month !", MessageIcon::Information},
        {"ann", 31, 9, 1980, "Please Enter Correct Date Or Month !", MessageIcon::Information},
        {"ann", 31, 11, 1980, "Please Enter Correct Date Or Month !", MessageIcon::Information},
    };
    // A reading made and left: what a refused Generate must not disturb.
    enter("zoe", 5, 4, 1980);
    // This reading, followed by Back and flushed deletes, leaves the stored values ZOE, 5, April,
    // 1980 and Aries with no reading window. Every refused case must leave all of them as they
    // are.
    generate();
    child<QPushButton>(windows.readingWindow(), "cmdBack")->click();
    flushDeletes();
    ASSERT_EQ(windows.readingWindow(), nullptr);

    for (const Refused& r : cases) {
        fake.messages.clear();
        enter(r.name, r.day, r.month, r.year);
        // Putting the focus on the year list lets the check below tell whether a refusal moved it.
        list("cmbYear")->setFocus();
        generate();
        ASSERT_EQ(fake.messages.size(), 1) << r.message;
        EXPECT_EQ(fake.messages[0].text, QString::fromLatin1(r.message));
        EXPECT_EQ(fake.messages[0].icon, r.icon) << r.message;
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Kestra Orvalin"));
        EXPECT_EQ(windows.readingWindow(), nullptr) << r.message;
        EXPECT_TRUE(main->isVisible()) << r.message;
        EXPECT_EQ(modStavemancy::strName, QStringLiteral("ZOE"));
        EXPECT_EQ(modStavemancy::intDate, 5);
        EXPECT_EQ(modStavemancy::strMonth, QStringLiteral("April"));
        EXPECT_EQ(modStavemancy::intYear, 1980);
        EXPECT_EQ(modStavemancy::strSunSign, QStringLiteral("Aries"));
        // Only the missing name moves the focus, to the name.
        EXPECT_EQ(main->focusWidget(), r.icon == MessageIcon::None
                                           ? static_cast<QWidget*>(txtName())
                                           : static_cast<QWidget*>(list("cmbYear")))
            << r.message;
        EXPECT_EQ(list("cmbDate")->currentText(), QString::number(r.day)) << "inputs stay";
    }
}

TEST_F(Generate, ANameOfBlanksIsAcceptedAndStoredEmpty) {
    // A name of blanks passes the name check yet is stored empty; 1 January 1900 reads Capricorn.
    enter("   ", 1, 1, 1900);
    ASSERT_NE(generate(), nullptr);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(modStavemancy::strName.isEmpty());
    EXPECT_EQ(modStavemancy::strSunSign, QStringLiteral("Capricorn"));
}

class Back : public MainWindowTest {};

TEST_F(Back, ReturnsToTheMainWindowAsLeftAndUnloadsTheReading) {
    enter("lee", 23, 7, 1977);
    list("cmbYear")->setFocus();
    QPointer<frmDisplay> reading = generate();
    ASSERT_FALSE(reading.isNull());
    // The reading is left on its second tab and closed through the menu. The manager drops it at
    // once, but the object goes only after deferred deletes run, hence flushDeletes before the
    // null check. The main window returns with the stored upper-cased name, the entered date, and
    // the focus on the year list where it was.
    child<QTabWidget>(reading, "SSTab1")->setCurrentIndex(1);
    action(reading, "mnuFileBack")->trigger();
    EXPECT_EQ(windows.readingWindow(), nullptr);
    flushDeletes();
    EXPECT_TRUE(reading.isNull()) << "Back unloads the reading window";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(txtName()->text(), QStringLiteral("LEE"));
    EXPECT_EQ(list("cmbDate")->currentText(), QStringLiteral("23"));
    EXPECT_EQ(list("cmbMonth")->currentText(), QStringLiteral("July"));
    EXPECT_EQ(list("cmbYear")->currentText(), QStringLiteral("1977"));
    EXPECT_EQ(main->focusWidget(), list("cmbYear"));
    EXPECT_FALSE(exitScreenShown(fake)) << "Back is not a way out";

    // The next reading is built afresh and opens on the sun-sign tab.
    frmDisplay* next = generate();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(child<QTabWidget>(next, "SSTab1")->currentIndex(), 0);
}

TEST_F(Back, ASecondSignLeavesNothingOfTheFirst) {
    enter("lee", 5, 4, 1980);
    frmDisplay* first = generate();
    ASSERT_NE(first, nullptr);
    QStringList firstTexts;
    for (const TextField& f : kTextFields)
        firstTexts.append(shown(first, f.control));
    child<QPushButton>(first, "cmdBack")->click();
    flushDeletes();

    // Day 31 with month index 7, the eighth item, gives Virgo in place of the first reading's
    // Aries.
    list("cmbDate")->setCurrentText(QStringLiteral("31"));
    list("cmbMonth")->setCurrentIndex(7);
    frmDisplay* second = generate();
    ASSERT_NE(second, nullptr);
    expectReadingOf(second, QStringLiteral("Virgo"));
    const SignProfile* virgo = orv::profileForSign(QStringLiteral("Virgo"));
    QStringList virgoTexts;
    for (const TextField& f : kTextFields)
        virgoTexts.append(asShown(virgo->*f.field));
    // No label or box anywhere in the window still shows an Aries value.
    for (const QLabel* label : second->findChildren<QLabel*>()) {
        // A label showing a Virgo value is skipped, since both signs may share it; any other label
        // must not show an Aries value.
        if (!virgoTexts.contains(label->text())) {
            EXPECT_FALSE(firstTexts.contains(label->text())) << label->objectName().toStdString();
        }
    }
    for (const QPlainTextEdit* box : second->findChildren<QPlainTextEdit*>())
        EXPECT_TRUE(virgoTexts.contains(box->toPlainText()));
    // The main window stays hidden, so the only visible top-level widget must be the new reading
    // window.
    const auto topLevel = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(topLevel.begin(), topLevel.end(),
                            [](const QWidget* w) { return w->isVisible(); }),
              1)
        << "only the new reading window is on screen";
}

} // namespace
