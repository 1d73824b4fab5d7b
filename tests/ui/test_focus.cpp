// Every control that takes the keyboard focus shows where it is, in every window, under the
// default look, a dark desktop palette and a high-contrast one: moving the focus onto it
// changes enough of its pixels by at least 3:1, the contrast asked of marks that are not text.

#include "uitestutil.h"

#include "contrast.h"

#include "ui/frmabout.h"
#include "ui/frmexitscreen.h"
#include "ui/frmsave.h"

#include <QTabWidget>

using namespace uitest;

namespace {

// The pixels of `w` and a two-pixel margin round it that change by 3:1 or more when the focus
// comes to it from nowhere.
int focusMarkPixels(QWidget* window, QWidget* w) {
    const QRect area =
        QRect(w->mapTo(window, QPoint()), w->size()).adjusted(-2, -2, 2, 2) & window->rect();
    // As after a Tab key: styles mark the focus for the keyboard, not after a click.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::TabFocusReason);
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

class Focus : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(standardPalette());
    }
};

TEST_F(Focus, EveryControlShowsItOnEveryPalette) {
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"default", standardPalette()},
                    {"dark", darkPalette()},
                    {"high contrast", highContrastPalette()}};
    for (const auto& p : palettes) {
        QApplication::setPalette(p.palette);
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        expectVisibleFocus(main, std::string(p.name) + " main");
        enter("ann", 5, 4, 1980);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr);
        auto* tabs = child<QTabWidget>(reading, "SSTab1");
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            expectVisibleFocus(reading,
                               std::string(p.name) + " reading tab " + std::to_string(tab));
        }
        {
            frmAbout about(reading);
            about.show();
            expectVisibleFocus(&about, std::string(p.name) + " about");
        }
        {
            frmSave report(windows, reading);
            report.show();
            expectVisibleFocus(&report, std::string(p.name) + " report");
        }
        windows.showExitScreen();
        if (QWidget* exitScreen = windows.exitScreen())
            expectVisibleFocus(exitScreen, std::string(p.name) + " exit screen");
    }
}

} // namespace
