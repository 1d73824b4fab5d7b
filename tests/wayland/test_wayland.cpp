// The main job on a Wayland compositor, as a user on a Wayland desktop meets it: start,
// Generate, both tabs, the report with Save, Open, and the exit screen, each window really
// shown by the compositor.

#include "app/activation.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "engine/modstavemancy.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

template <typename T = QWidget> T* child(const QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// Shown by the compositor, not only by the toolkit.
bool onScreen(QWidget* window) {
    return window && window->isVisible() && QTest::qWaitForWindowExposed(window);
}

TEST(Wayland, TheProgramRunsNativelyWithoutAnXServer) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    // A token passed on by a later start is where Qt's shell looks when a window comes forward.
    orv::useActivationToken("token-4");
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-4"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

TEST(Wayland, TheMainJobFromStartToTheExitScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    FakePlatform desktop;
    QTemporaryDir folders;
    const QString instance = folders.filePath(QStringLiteral("instance"));
    ASSERT_TRUE(QDir().mkdir(instance));
    QFile::setPermissions(instance,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    modStavemancy::reset();

    // Start.
    orv::StartOptions start;
    start.instanceFolder = instance;
    orv::WindowManager windows;
    frmMain* main = orv::startProgram(windows, start);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(onScreen(main));

    // Generate.
    auto* name = child<QLineEdit>(main, "txtName");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("ANNA"));
    child<QComboBox>(main, "cmbDate")->setCurrentText(QStringLiteral("5"));
    child<QComboBox>(main, "cmbMonth")->setCurrentText(QStringLiteral("April"));
    child<QComboBox>(main, "cmbYear")->setCurrentText(QStringLiteral("1980"));
    child<QPushButton>(main, "cmdStavemancy")->click();
    frmDisplay* reading = windows.readingWindow();
    ASSERT_TRUE(onScreen(reading));
    EXPECT_FALSE(main->isVisible());
    const QString sign = modStavemancy::strSunSign;
    EXPECT_EQ(sign, QStringLiteral("Aries"));

    // Both tabs.
    auto* tabs = child<QTabWidget>(reading, "SSTab1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    for (int tab : {1, 0}) {
        tabs->setCurrentIndex(tab);
        EXPECT_TRUE(tabs->currentWidget()->isVisible()) << "tab " << tab;
    }

    // The report, modal over the reading, and Save from it.
    const QString saved = folders.filePath(QStringLiteral("anna.orv"));
    desktop.saveFileNames.enqueue(saved);
    bool reportSeen = false;
    QTimer::singleShot(0, [&] {
        auto* report = qobject_cast<frmSave*>(QApplication::activeModalWidget());
        EXPECT_NE(report, nullptr) << "no report window";
        if (!report)
            return;
        reportSeen = onScreen(report);
        EXPECT_TRUE(report->RTB->toPlainText().contains(QStringLiteral("ANNA")));
        report->cmdSave->click();
        report->close();
    });
    reading->cmdPrint_Click();
    EXPECT_TRUE(reportSeen);
    EXPECT_TRUE(QFile::exists(saved));

    // Back, and Open of what was saved, after changing the inputs.
    reading->cmdBack_Click();
    ASSERT_TRUE(onScreen(main));
    name->setText(QStringLiteral("SOMEONE ELSE"));
    child<QComboBox>(main, "cmbMonth")->setCurrentText(QStringLiteral("July"));
    desktop.openFileNames.enqueue(saved);
    main->cmdOpen_Click();
    reading = windows.readingWindow();
    ASSERT_TRUE(onScreen(reading));
    EXPECT_EQ(name->text(), QStringLiteral("ANNA"));
    EXPECT_EQ(modStavemancy::strSunSign, sign);

    // Closing the reading window leads to the exit screen, whose closing ends the program.
    reading->close();
    frmExitScreen* exitScreen = windows.exitScreen();
    ASSERT_TRUE(onScreen(exitScreen));
    exitScreen->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.quitCount, 1);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messageTexts().join(u'\n').toStdString();

    windows.deleteAll();
    orv::releaseSingleInstance();
}

} // namespace
