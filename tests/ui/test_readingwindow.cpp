// The reading window: its layout, tabs, boxes, Print, and closing it other than by Back.

#include "uitestutil.h"

#include "ui/controls/picturebox.h"
#include "ui/controls/twips.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/windowmanager.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace uitest;
using orv::twipPoint;
using orv::twipRect;

namespace {

// Each test here starts from the main window that MainWindowTest sets up, enters the name "ann"
// with 5, 4, 1980, and generates, so a reading window exists and is active before the test body
// runs.
class ReadingWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        enter("ann", 5, 4, 1980);
        reading = generate();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test ever touches
        // a null reading.
        ASSERT_NE(reading, nullptr);
        activate(reading);
    }
    // The tab widget is looked up by object name on every call instead of being kept in a field.
    QTabWidget* tabs() const { return child<QTabWidget>(reading, "SSTab1"); }

    frmDisplay* reading = nullptr;
};

TEST_F(ReadingWindow, IsAFixedWindowOfItsOwn) {
    EXPECT_EQ(reading->windowTitle(), QStringLiteral("Kestra Orvalin v1.25"));
    EXPECT_EQ(reading->centralWidget()->size(), QSize(609, 545));
    // A minimum size equal to the maximum size means the window cannot be resized by dragging.
    EXPECT_EQ(reading->minimumSize(), reading->maximumSize());
    EXPECT_FALSE(reading->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(reading->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Orvalin Reading for Sun Sign"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("Orvalin Reading for Favorable Planet"));
    EXPECT_EQ(tabs()->widget(0)->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(tabs()->widget(1)->objectName(), QStringLiteral("Frame4"));
}

TEST_F(ReadingWindow, ControlsSitWhereTheLayoutPutsThem) {
    // A rect built by at carries a default, invalid size and so gives only a top-left corner, for
    // labels whose width follows their text.
    const auto at = [](int left, int top) { return QRect(twipPoint(left, top), QSize()); };
    const Place places[] = {
        {"Frame2", twipRect(0, 0, 9135, 615)},
        {"Label61", twipRect(120, 120, 8880, 585)},
        {"SSTab1", twipRect(0, 645, 9135, 6690)},
        {"Frame5", twipRect(0, 7320, 9135, 855)},
        {"cmdPrint", twipRect(6360, 240, 1260, 465)},
        {"cmdBack", twipRect(7680, 240, 1260, 465)},
        {"lblFullBrand", twipRect(120, 160, 5745, 615)},
        {"lblCobrand", twipRect(120, 160, 5745, 615)},
        {"Label13", at(2640, 120)},
        {"Label3", at(240, 480)},
        {"Label16", at(240, 870)},
        {"Label5", at(240, 1245)},
        {"Label6", at(240, 1635)},
        {"Label12", at(240, 2010)},
        {"lblKeywards", twipRect(3240, 2040, 3345, 600)}, // grown to fit three lines
        {"txtAboutYourRuneStone", twipRect(240, 2640, 6495, 1290)},
        {"Label17", at(2640, 3960)},
        {"Label15", at(240, 4320)},
        {"lblTarotCard", at(3240, 4320)},
        {"Label2", at(240, 4680)},
        {"lblAboutYourTarotCard", twipRect(240, 4920, 6555, 1275)},
        {"Label20", at(2040, 120)},
        {"Label7", at(240, 420)},
        {"lblStoneWithPlanet", at(3240, 420)},
        {"Label8", at(240, 776)},
        {"lblGodWithPlanet", at(3240, 776)},
        {"Label9", at(240, 1132)},
        {"Label4", at(240, 1488)},
        {"Label18", at(240, 1845)},
        {"Label22", at(240, 2175)},
        {"lblKeywardsWithPlanet", twipRect(3240, 2160, 3435, 420)},
        {"txtAboutYourRuneStoneWithPlanet", twipRect(240, 2760, 6495, 1170)},
        {"Label21", at(2160, 3960)},
        {"Label11", at(240, 4320)},
        {"lblTarotCardWithPlant", at(3240, 4320)},
        {"Label19", at(240, 4680)},
        {"lblAboutYourTarotCardWithPlanet", twipRect(240, 4920, 6555, 1275)},

    };
    expectPlaces(reading, places);
    // Picture boxes keep their top-left corner; with a picture they take its size.
    const std::pair<const char*, QRect> pictures[] = {
        {"picStone", twipRect(7080, 200, 1695, 2265)},
        {"picTarotCard", twipRect(6840, 2520, 2130, 3750)},
        {"picStonewithplanet", twipRect(7080, 200, 1695, 2265)},
        {"picTarotCardWithPlanet", twipRect(6840, 2520, 2130, 3750)},
    };
    // The size is compared only while the box has no picture, because a loaded picture gives the
    // box the picture's size.
    for (const auto& [name, rect] : pictures) {
        auto* box = child<PictureBox>(reading, name);
        EXPECT_EQ(box->pos(), rect.topLeft()) << name;
        if (box->picture().isNull()) {
            EXPECT_EQ(box->size(), rect.size()) << name;
        }
    }
    // The full-branding offer covers the co-branding one here, always.
    QWidget* frame5 = child(reading, "Frame5");
    // lblFullBrand and lblCobrand share one rect, so childAt at that centre returns whichever is
    // on top, and it must be the full-branding label.
    EXPECT_EQ(frame5->childAt(child(reading, "lblFullBrand")->geometry().center())->objectName(),
              QStringLiteral("lblFullBrand"));
}

TEST_F(ReadingWindow, MenusHoldTheirCommandsInOrder) {
    // In the Help menu's list, the "-" entries sit where the separators divide its groups.
    EXPECT_EQ(menuTexts(reading->menuBar()),
              (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    EXPECT_EQ(menuTexts(child<QMenu>(reading, "mnuFile")), (QStringList{"&Back", "&Print"}));
    EXPECT_EQ(menuTexts(child<QMenu>(reading, "mnuHelp")),
              (QStringList{"&Online Help", "&Visit Us Online", "-", "&Check for Software Update",
                           "-", "&About Software"}));
    // The Make Money Online entry is present on the bar but its action is disabled.
    EXPECT_FALSE(action(reading, "mnuMakeMoneyOnline")->isEnabled());
}

TEST_F(ReadingWindow, TabWalksTheVisibleTabsControlsInOrder) {
    // Each walk restarts from the tab bar, so both walks begin at the same point, and it records
    // the object name of the focused widget after every Tab press.
    const auto walk = [this](int steps) {
        QStringList visited;
        tabs()->tabBar()->setFocus();
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        return visited;
    };
    // Only the shown page's controls are reached, plus Back and Print; picStone comes before
    // cmdBack here, while on the second tab the buttons come first.
    EXPECT_EQ(walk(5), (QStringList{"picStone", "cmdBack", "cmdPrint", "txtAboutYourRuneStone",
                                    "picTarotCard"}));
    // Making the second tab current hides Frame1, so its controls drop out of the next walk.
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(walk(5), (QStringList{"cmdBack", "cmdPrint", "picTarotCardWithPlanet",
                                    "txtAboutYourRuneStoneWithPlanet", "picStonewithplanet"}));
}

TEST_F(ReadingWindow, ParagraphBoxesAreReadOnlyAndScroll) {
    for (const char* name : {"txtAboutYourRuneStone", "txtAboutYourRuneStoneWithPlanet"}) {
        auto* box = child<QPlainTextEdit>(reading, name);
        // The page holding the box is made current so that the box is shown before keys are sent
        // to it.
        tabs()->setCurrentWidget(box->parentWidget());
        const QString before = box->toPlainText();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("xyz"));
        QTest::keyClick(box, Qt::Key_Backspace);
        // "xyz" followed by Backspace would leave "xy" appended if the box accepted input, so
        // unchanged text shows that both keys were refused.
        EXPECT_EQ(box->toPlainText(), before) << name;
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Aries' paragraphs are longer than their boxes.
        EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << name;
    }
}

// Generate fills the boxes before the window shows; a box that learnt its size only on showing
// laid its paragraph out at a default width first and again at its own.
TEST(ReadingWindowParagraphs, KnowTheirWidthBeforeTheWindowShows) {
    orv::WindowManager windows;
    windows.prepareReadingWindow();
    frmDisplay* hidden = readingBuiltAhead();
    ASSERT_NE(hidden, nullptr);
    for (const char* name : {"txtAboutYourRuneStone", "txtAboutYourRuneStoneWithPlanet"}) {
        auto* box = child<QPlainTextEdit>(hidden, name);
        ASSERT_NE(box, nullptr) << name;
        // The width is read while the window has never been shown.
        const int before = box->viewport()->width();
        // More than half the box's width rules out a viewport still at a small default width.
        EXPECT_GT(before, box->width() / 2) << name;
        hidden->show();
        // An unchanged width on showing means the paragraph is not laid out a second time.
        EXPECT_EQ(box->viewport()->width(), before) << name;
        hidden->hide();
    }
}

TEST_F(ReadingWindow, PrintOpensTheReportModallyAndTheTabStaysPut) {
    tabs()->setCurrentIndex(1);
    for (const char* via : {"cmdPrint", "mnuPrint"}) {
        // The first lambda opens the report, once through the button and once through the menu
        // action; the second receives the modal window and closes it.
        whileModal(
            [&] {
                // Names beginning "cmd" are push buttons; the others are menu actions.
                if (QString::fromLatin1(via).startsWith(QStringLiteral("cmd")))
                    child<QPushButton>(reading, via)->click();
                else
                    action(reading, via)->trigger();
            },
            [&](QWidget* modal) {
                EXPECT_NE(qobject_cast<frmSave*>(modal), nullptr) << via;
                EXPECT_EQ(modal->parentWidget(), reading) << via;
                modal->close();
            });
        // The second tab, chosen before printing, must still be current once the report closes.
        EXPECT_EQ(tabs()->currentIndex(), 1) << via;
        EXPECT_TRUE(reading->isVisible());
    }
    // Opening and closing the report does not count as leaving the program, so no exit screen
    // appears.
    EXPECT_FALSE(exitScreenShown(fake));
}

TEST_F(ReadingWindow, ClosingItOtherThanByBackLeadsToTheExitScreen) {
    // A QPointer turns null when the window is deleted, so the last check can tell deletion from
    // mere hiding.
    QPointer<frmDisplay> window = reading;
    reading->close();
    EXPECT_TRUE(exitScreenShown(fake));
    // The check holds whether the main window is already gone or merely hidden.
    EXPECT_FALSE(!main.isNull() && main->isVisible()) << "the main window does not come back";
    // Once pending deletions have been run, the manager must no longer hold the reading window.
    flushDeletes();
    EXPECT_EQ(windows.readingWindow(), nullptr);
    EXPECT_TRUE(window.isNull());
}

} // namespace
