// Every window on a 1920 x 1080 screen, as CMake runs it at 100 % and at 200 %: it lies whole
// inside the screen's free area, and every control the keyboard reaches comes into sight when
// it takes the focus. A window that fits is left exactly as it was laid out; one that does not
// scrolls its content.

#include "uitestutil.h"

#include "ui/controls/twips.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

using namespace uitest;

namespace {

class ScreenFit : public MainWindowTest {
protected:
    // Checks one window just shown; `natural` is its size before it was shown.
    void expectFits(QWidget* window, QSize natural, const std::string& where) {
        ASSERT_NE(window, nullptr) << where;
        activate(window);
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << where << ": " << window->frameGeometry().x() << "," << window->frameGeometry().y()
            << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
            << " is not inside " << area.width() << "x" << area.height();
        const bool fitted = window->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit"));
        const QSize room = area.size().shrunkBy(window->windowHandle()->frameMargins());
        if (natural.width() <= room.width() && natural.height() <= room.height()) {
            EXPECT_FALSE(fitted) << where << " fits, yet scrolls";
            EXPECT_EQ(window->size(), natural) << where << " fits, yet changed its size";
        } else {
            EXPECT_TRUE(fitted) << where << " does not fit, yet does not scroll";
        }

        // Round the keyboard order once: each control comes into sight as it takes the focus.
        window->setFocus();
        QWidget* first = nullptr;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr) << where;
            if (now == first)
                break;
            if (!first)
                first = now;
            EXPECT_FALSE(now->visibleRegion().isEmpty())
                << where << " " << now->objectName().toStdString() << " is out of sight";
            EXPECT_TRUE(area.contains(now->mapToGlobal(QPoint())))
                << where << " " << now->objectName().toStdString() << " is out of sight";
        }
    }
};

// A main window's size as laid out: its client area and its menu bar.
QSize laidOut(QMainWindow* window, QSize client) {
    return client + QSize(0, window->menuBar()->height());
}

TEST_F(ScreenFit, EveryWindowLiesInsideTheScreenWithEveryControlInReach) {
    expectFits(main, laidOut(main, orv::twipRect(0, 0, 7335, 4695).size()), "main");

    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    expectFits(reading, laidOut(reading, orv::twipRect(0, 0, 9135, 8175).size()), "reading");
    // The whole reading can be scrolled to, to its bottom band.
    if (auto* scroll = reading->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit"))) {
        EXPECT_EQ(scroll->widget()->size(), orv::twipRect(0, 0, 9135, 8175).size());
        scroll->ensureWidgetVisible(child(reading, "Frame5"), 0, 0);
        EXPECT_FALSE(child(reading, "cmdBack")->visibleRegion().isEmpty());
    }

    whileModal([&] { reading->mnuAbout_Click(); },
               [&](QWidget* about) {
                   expectFits(about, orv::twipRect(0, 0, 6345, 3960).size(), "about");
                   about->close();
               });
    whileModal([&] { reading->cmdPrint_Click(); },
               [&](QWidget* report) {
                   expectFits(report, orv::twipRect(0, 0, 7665, 7560).size(), "report");
                   report->close();
               });
    windows.showExitScreen();
    expectFits(windows.exitScreen(), QSize(orv::twips(11115), orv::twips(4725)), "exit screen");
}

} // namespace
