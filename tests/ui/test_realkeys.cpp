// Enter as the X server delivers it, under whatever platform theme the test is started with
// (CMake runs it under Xvfb with Qt's own theme and with GTK's): keys reach the window through
// the desktop's own path, where a frame or a list may take them before the window does, which
// key events sent to a widget never show.

#include "uitestutil.h"

#include <QAbstractItemView>
#include <QProcess>

using namespace uitest;

namespace {

// Presses a key through the X server's test extension, into whatever window has the focus.
void pressOnServer(const char* key) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    ASSERT_TRUE(xdotool.waitForFinished(10000))
        << "xdotool did not run: " << xdotool.errorString().toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0);
}

class RealKeys : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "real key events need an X server (run through ctest, which starts Xvfb)";
        MainWindowTest::SetUp();
    }

    // Puts the focus on `control` and waits until the X server has it in this window.
    void focusOn(QWidget* control) {
        activate(main);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }));
    }
};

TEST_F(RealKeys, EnterRunsGenerateFromTheNameFieldAndFromAClosedList) {
    const struct {
        const char* control;
        const char* name;
        bool generates; // else the name is refused with its message
    } cases[] = {{"txtName", "ann", true}, {"cmbDate", "ann", true}, {"cmbMonth", "ann", true},
                 {"cmbYear", "ann", true}, {"txtName", "", false},   {"cmbYear", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " with the name \"" + c.name + "\"");
        closeAllWindows();
        fake.messages.clear();
        main = windows.createMainWindow();
        main->show();
        enter(c.name, 5, 4, 1980);
        focusOn(child(main, c.control));
        pressOnServer("Return");
        if (c.generates) {
            EXPECT_TRUE(QTest::qWaitFor([this] {
                frmDisplay* reading = windows.readingWindow();
                return reading && reading->isVisible();
            })) << "no reading";
            EXPECT_TRUE(fake.messages.isEmpty());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !fake.messages.isEmpty(); }))
                << "no message";
            EXPECT_TRUE(main->isVisible());
        }
        for (const char* list : {"cmbDate", "cmbMonth", "cmbYear"})
            EXPECT_FALSE(child<DateList>(main, list)->isDroppedDown()) << list;
    }
}

TEST_F(RealKeys, EnterOnAnOpenListPicksTheEntryAndGeneratesNothing) {
    enter("ann", 5, 4, 1980);
    auto* month = child<DateList>(main, "cmbMonth");
    focusOn(month);
    month->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([month] { return month->view()->isVisible(); }));
    pressOnServer("Down");
    ASSERT_TRUE(QTest::qWaitFor([month] { return month->view()->currentIndex().row() == 4; }));
    pressOnServer("Return");
    EXPECT_TRUE(QTest::qWaitFor([month] { return !month->isDroppedDown(); }));
    EXPECT_EQ(month->currentIndex(), 4);
    const frmDisplay* reading = windows.readingWindow();
    EXPECT_FALSE(reading && reading->isVisible());
    EXPECT_TRUE(main->isVisible());
}

} // namespace
