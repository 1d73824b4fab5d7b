// Every window on a real X server with a window manager (openbox) and a panel that reserves the
// bottom 40 pixels, on the screens and scales CMake runs it at: the window manager's frame lies
// whole inside the work area, measured in the server's own pixels, and a window too large for
// the area takes all of it in the direction it scrolls rather than leaving room unused.

#include "uitestutil.h"

#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

using namespace uitest;

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The work area the window manager publishes (the screen less the panel), in server pixels.
QRect workArea() {
    xcb_connection_t* c = connection();
    const Reply<xcb_intern_atom_reply_t> name(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_NET_WORKAREA"), nullptr), &std::free);
    if (!name)
        return {};
    const Reply<xcb_get_property_reply_t> value(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, rootWindow(), name->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!value || xcb_get_property_value_length(value.get()) < 16)
        return {};
    const auto* area = static_cast<const quint32*>(xcb_get_property_value(value.get()));
    return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
}

// The outermost window the window manager put round `window` (its frame), in server pixels.
QRect frameOnServer(QWidget* window) {
    xcb_connection_t* c = connection();
    const xcb_window_t root = rootWindow();
    auto outer = xcb_window_t(window->winId());
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr), &std::free);
        if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            break;
        outer = tree->parent;
    }
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr), &std::free);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

std::string describe(QRect r) {
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return out.str();
}

class WorkArea : public MainWindowTest {
protected:
    void SetUp() override {
        if (!connection())
            GTEST_SKIP() << "not on an X server (run through tests/desktop/under_openbox.sh)";
        MainWindowTest::SetUp();
    }

    // Whether `frame` uses all of `area` in each direction `window` scrolls, give or take the
    // logical pixel a scaled screen keeps free on each side and the frame's edges rounded to
    // whole logical pixels.
    static bool usesArea(QWidget* window, QRect frame, QRect area, bool vertical) {
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit"));
        const QScrollBar* bar =
            scroll ? (vertical ? scroll->verticalScrollBar() : scroll->horizontalScrollBar())
                   : nullptr;
        if (!bar || !bar->isVisible())
            return true;
        const int spare = 4 * int(std::ceil(window->devicePixelRatioF())) + 1;
        return vertical ? frame.height() >= area.height() - spare
                        : frame.width() >= area.width() - spare;
    }

    void expectInside(QWidget* window, const std::string& where) {
        ASSERT_NE(window, nullptr) << where;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << where;
        const QRect area = workArea();
        ASSERT_FALSE(area.isEmpty()) << "the window manager publishes no work area";
        // The frame settles once the window manager has framed and placed the window.
        QRect frame;
        const auto settled = [&] {
            frame = frameOnServer(window);
            return area.contains(frame) && usesArea(window, frame, area, true) &&
                   usesArea(window, frame, area, false);
        };
        (void)QTest::qWaitFor(settled, 5000);
        EXPECT_TRUE(area.contains(frame)) << where << ": its frame " << describe(frame)
                                          << " reaches out of the work area " << describe(area);
        // A window that scrolls does so because the area is too small for it: it takes all of
        // the area in that direction.
        EXPECT_TRUE(usesArea(window, frame, area, true))
            << where << " scrolls, yet its frame " << describe(frame)
            << " leaves part of the work area " << describe(area) << " unused";
        EXPECT_TRUE(usesArea(window, frame, area, false))
            << where << " scrolls sideways, yet its frame " << describe(frame)
            << " leaves part of the work area " << describe(area) << " unused";
    }
};

TEST_F(WorkArea, EveryWindowsFrameLiesInsideTheWorkArea) {
    expectInside(main, "main");
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    expectInside(reading, "reading");
    whileModal([&] { reading->mnuAbout_Click(); },
               [&](QWidget* about) {
                   expectInside(about, "about");
                   about->close();
               });
    whileModal([&] { reading->cmdPrint_Click(); },
               [&](QWidget* report) {
                   expectInside(report, "report");
                   report->close();
               });
    windows.showExitScreen();
    expectInside(windows.exitScreen(), "exit screen");
}

} // namespace
