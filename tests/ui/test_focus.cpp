// Every control that takes the keyboard focus shows where it is, in every window, under the
// default look, the desktop's, dark and high-contrast palettes and every Qt style users run:
// moving the focus onto it changes enough of its pixels by at least 3:1, the contrast asked of
// marks that are not text.

#include "uitestutil.h"

#include "contrast.h"

#include "persistence/savedreading.h"
#include "ui/controls/linklabel.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/opencommand.h"

#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <vector>

using namespace uitest;

namespace {

// The pixels of `w` and a two-pixel margin round it that change by 3:1 or more when the focus
// comes to it from nowhere.
int focusMarkPixels(QWidget* window, QWidget* w) {
    const QRect area =
        QRect(w->mapTo(window, QPoint()), w->size()).adjusted(-2, -2, 2, 2) & window->rect();
    // As after a Tab key: styles mark the focus for the keyboard, not after a click.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // On a real X server another window may have taken the activation back meanwhile, and an
    // inactive window's control gets no focus to show.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
    w->setFocus(Qt::TabFocusReason);
    (void)QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
    QCoreApplication::processEvents();
    const QImage focused = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    w->clearFocus();
    QCoreApplication::processEvents();
    const QImage plain = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0)
                ++changed;
    return changed;
}

// Walks the keyboard order of `window`, checking every control the user can reach with Tab.
void expectVisibleFocus(QWidget* window, const std::string& where) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << where;
    int checked = 0;
    QWidget* w = window;
    do {
        w = w->nextInFocusChain();
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(window) || w->visibleRegion().isEmpty())
            continue;
        ++checked;
        // A ring round the control, or as much as the length of one of its sides.
        const int needed = std::min(40, std::min(w->width(), w->height()));
        EXPECT_GE(focusMarkPixels(window, w), needed)
            << where << " " << w->objectName().toStdString() << " (" << w->metaObject()->className()
            << ") shows no focus";
    } while (w != window);
    EXPECT_GT(checked, 0) << where;
}

// How much the text of `label` changes each of its pixels, as a contrast, with or without the
// focus on it; row by row.
std::vector<double> textChange(QWidget* window, QLabel* label, bool focus) {
    if (focus)
        label->setFocus(Qt::TabFocusReason);
    else
        label->clearFocus();
    QCoreApplication::processEvents();
    const QRect area(label->mapTo(window, QPoint()), label->size());
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = label->text();
    label->setText(QString());
    QCoreApplication::processEvents();
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    label->setText(text);
    std::vector<double> change;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            change.push_back(contrast(with.pixel(x, y), without.pixel(x, y)));
    return change;
}

// No focus mark is drawn over a link's text: where its letters show plainly, they still show
// with the focus on it.
void expectFocusLeavesLinksWhole(QWidget* window, const std::string& where) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << where;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    for (LinkLabel* link : window->findChildren<LinkLabel*>()) {
        if (!(link->focusPolicy() & Qt::TabFocus) || !link->isVisibleTo(window) ||
            link->visibleRegion().isEmpty())
            continue;
        const std::vector<double> plain = textChange(window, link, false);
        const std::vector<double> focused = textChange(window, link, true);
        link->clearFocus();
        ASSERT_EQ(plain.size(), focused.size());
        int letters = 0;
        int lost = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] < 2.0)
                continue;
            ++letters;
            lost += focused[i] < 1.2 ? 1 : 0;
        }
        const std::string name = where + " " + link->objectName().toStdString();
        EXPECT_GT(letters, 20) << name;
        EXPECT_LE(lost, letters / 100)
            << name << ": the focus hides " << lost << " of " << letters << " pixels of its text";
    }
}

class Focus : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        applyLook({"desktop", startingStyle(), standardPalette()});
    }
};

TEST_F(Focus, EveryControlShowsItUnderEveryLook) {
    std::vector<Look> looks = otherLooks();
    looks.insert(looks.begin(), defaultLook());
    for (const Look& look : looks) {
        applyLook(look);
        const auto& p = look;
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        expectVisibleFocus(main, p.name + " main");
        expectFocusLeavesLinksWhole(main, p.name + " main");
        enter("ann", 5, 4, 1980);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr);
        auto* tabs = child<QTabWidget>(reading, "SSTab1");
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            const std::string where = p.name + " reading tab " + std::to_string(tab);
            expectVisibleFocus(reading, where);
            expectFocusLeavesLinksWhole(reading, where);
        }
        {
            frmAbout about(reading);
            about.show();
            expectVisibleFocus(&about, p.name + " about");
            expectFocusLeavesLinksWhole(&about, p.name + " about");
        }
        {
            frmSave report(windows, reading);
            report.show();
            expectVisibleFocus(&report, p.name + " report");
            expectFocusLeavesLinksWhole(&report, p.name + " report");
        }
        windows.showExitScreen();
        if (QWidget* exitScreen = windows.exitScreen()) {
            expectVisibleFocus(exitScreen, p.name + " exit screen");
            expectFocusLeavesLinksWhole(exitScreen, p.name + " exit screen");
        }
    }
}

// The refer-a-friend fields lie flush on a navy panel: their focus border must stand out from
// the navy, not merge with it, under every look.
TEST_F(Focus, AFocusedFieldOnTheNavyPanelStandsOutFromIt) {
    const QColor navy(0, 0, 128);
    std::vector<Look> looks = otherLooks();
    looks.insert(looks.begin(), defaultLook());
    for (const Look& look : looks) {
        applyLook(look);
        closeAllWindows();
        windows.showExitScreen();
        QWidget* exitScreen = windows.exitScreen();
        ASSERT_NE(exitScreen, nullptr);
        exitScreen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(exitScreen));
        exitScreen->setAttribute(Qt::WA_KeyboardFocusChange);
        for (const char* name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"}) {
            QWidget* field = child(exitScreen, name);
            const QRect area(field->mapTo(exitScreen, QPoint()), field->size());
            field->clearFocus();
            QCoreApplication::processEvents();
            const QImage plain =
                exitScreen->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            field->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage focused =
                exitScreen->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            // The outermost pixel all round, where the field meets the panel.
            int standsOut = 0;
            int edge = 0;
            for (int y = 0; y < focused.height(); ++y) {
                for (int x = 0; x < focused.width(); ++x) {
                    if (x != 0 && y != 0 && x != focused.width() - 1 && y != focused.height() - 1)
                        continue;
                    ++edge;
                    if (contrast(focused.pixel(x, y), navy.rgb()) >= 3.0 &&
                        contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0)
                        ++standsOut;
                }
            }
            EXPECT_GE(standsOut, edge * 3 / 4) << look.name << " " << name;
        }
    }
}

// How many pixels round the focused control of `window` change by 3:1 or more when the focus
// leaves it, with the window as the program left it: the test sets no keyboard flag of its own.
int markedFocusPixels(QWidget* window) {
    QWidget* w = window->focusWidget();
    if (!w || !w->hasFocus())
        return 0;
    const QRect area =
        QRect(w->mapTo(window, QPoint()), w->size()).adjusted(-2, -2, 2, 2) & window->rect();
    QCoreApplication::processEvents();
    const QImage focused = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    w->clearFocus();
    QCoreApplication::processEvents();
    const QImage plain = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    w->setFocus(Qt::OtherFocusReason);
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0)
                ++changed;
    return changed;
}

// A message as the desktop shows it: a window of its own that takes the activation, closed at
// once, which hands the activation back.
void showRealMessage(const FakePlatform::Message& message) {
    QMessageBox box(QMessageBox::Information, message.caption, message.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    QTimer::singleShot(0, &box, [&box] {
        (void)QTest::qWaitForWindowActive(&box);
        box.accept();
    });
    box.exec();
}

class FocusOnReturn : public Focus {
protected:
    // Tabs from the name field to `list`, as a keyboard user gets there.
    void tabTo(const char* list) {
        txtName()->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 4 && QApplication::focusWidget() != child(main, list); ++i)
            QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), child(main, list));
    }

    // The window is active again, its focus where it should be, and marked.
    void expectMarked(QWidget* window, const char* focused, const std::string& where) {
        ASSERT_NE(window, nullptr) << where;
        // As the window manager hands it back once the window in front has gone.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << where;
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << where;
        if (focused) {
            EXPECT_EQ(w->objectName(), QString::fromLatin1(focused)) << where;
        }
        const int needed = std::min(40, std::min(w->width(), w->height()));
        EXPECT_GE(markedFocusPixels(window), needed)
            << where << ": " << w->objectName().toStdString() << " has the focus and shows none";
    }
};

TEST_F(FocusOnReturn, TheFocusShowsWheneverAWindowGetsItBack) {
    std::vector<Look> looks = otherLooks();
    looks.insert(looks.begin(), defaultLook());
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("ada.orv"));
    ASSERT_TRUE(
        orv::writeSavedReading(saved, QStringLiteral("ADA"), 10, QStringLiteral("December"), 1915)
            .isEmpty());
    for (const Look& look : looks) {
        applyLook(look);
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        activate(main);

        // Back: Tab to the day list, Enter for the reading, Alt+B.
        enter("ann", 5, 4, 1980);
        tabTo("cmbDate");
        QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        frmDisplay* reading = windows.readingWindow();
        ASSERT_NE(reading, nullptr) << look.name;
        activate(reading);
        QTest::keyClick(reading->windowHandle(), Qt::Key_B, Qt::AltModifier);
        expectMarked(main, "cmbDate", look.name + " after Back");

        // A message closed: 31 April refused, the day list keeps the focus.
        enter("ann", 31, 4, 1980);
        tabTo("cmbDate");
        fake.messages.clear();
        fake.onMessage = showRealMessage;
        QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        fake.onMessage = nullptr;
        EXPECT_EQ(fake.messages.size(), 1) << look.name;
        expectMarked(main, "cmbDate", look.name + " after a message");

        // The about box closed.
        tabTo("cmbYear");
        whileModal([&] { main->mnuAbout_Click(); }, [](QWidget* about) { about->close(); });
        expectMarked(main, "cmbYear", look.name + " after the about box");

        // The report closed, the reading's Print button keeps the focus.
        enter("ann", 5, 4, 1980);
        reading = generate();
        ASSERT_NE(reading, nullptr) << look.name;
        activate(reading);
        child(reading, "cmdPrint")->setFocus(Qt::OtherFocusReason);
        whileModal([&] { reading->cmdPrint_Click(); }, [](QWidget* report) { report->close(); });
        expectMarked(reading, "cmdPrint", look.name + " after the report");

        // A reading handed over while another is shown: whichever control of the reading
        // window has the focus then is marked.
        fake.messages.clear();
        orv::OpenHandedOverReading(windows, main, saved);
        EXPECT_TRUE(fake.messages.isEmpty()) << look.name;
        expectMarked(windows.readingWindow(), nullptr, look.name + " after a hand-over");
    }
}

} // namespace
