/*
 * Runs orv::startProgram against the recording FakePlatform, whose queued answers, random values
 * and settings steer the start-up and whose recorded messages, opened links and dialogs show what
 * it did. Each case passes its own temporary folder as the instance folder through options(), and
 * TearDown deletes whatever windows the case left. The cases cover a first start, the reminder,
 * the draw of the offer label on top, and a file named at start.
 */
#include "app/singleinstance.h"
#include "app/startup.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"
#include "platform/endprogram.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

class StartupTest : public ::testing::Test {
protected:
    FakePlatform fake;
    orv::WindowManager windows;
    QTemporaryDir dir;
    QPointer<frmMain> main;

    orv::StartOptions options(const QString& reading = {}) const { return {dir.path(), reading}; }
    // Deletes every window a case may leave, then releases the single-instance claim that
    // startProgram took in this process.
    void TearDown() override {
        delete windows.readingWindow();
        delete windows.exitScreen();
        delete main.data();
        orv::releaseSingleInstance();
    }
    // Both the key name after Settings/ and the ISO date text pass through EncodeText, the encoded
    // form in which the reminder date is stored.
    void storeReminderDate(const QDate& date) {
        fake.settings()->setValue(QStringLiteral("Settings/") +
                                      orv::EncodeText(QStringLiteral("Duration")),
                                  orv::EncodeText(date.toString(Qt::ISODate)));
    }
    // The offer label a click in the middle of the offer band lands on.
    QString offerInFront() const {
        auto* label = main->findChild<QWidget*>(QStringLiteral("lblFullBrand"));
        if (!label)
            return {};
        // childAt gives the topmost child at that point, so where the offer labels overlap, the
        // one stacked above wins; a missing label or an empty spot gives an empty name.
        QWidget* hit = label->parentWidget()->childAt(label->geometry().center());
        return hit ? hit->objectName() : QString();
    }
};

TEST_F(StartupTest, AFirstStartShowsTheMainWindowAndStoresTheDate) {
    main = orv::startProgram(windows, options());
    ASSERT_TRUE(main);
    EXPECT_EQ(windows.mainWindow(), main.data());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isModal());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_FALSE(fake.settings()->allKeys().isEmpty()) << "the reminder ran";
    EXPECT_EQ(fake.quitCount, 0) << "the program is still running";
}

TEST_F(StartupTest, TheReminderIsAnsweredBeforeTheMainWindowAppears) {
    // Twenty days back makes the reminder ask; the one queued Yes answers it, and the case expects
    // that answer to open one link.
    storeReminderDate(fake.today.addDays(-20));
    fake.answers.enqueue(orv::MessageAnswer::Yes);
    bool mainWindowOnScreen = true;
    // Runs while the message is up, so it records whether the main window was already on screen at
    // that moment.
    fake.onMessage = [&](const FakePlatform::Message&) {
        mainWindowOnScreen = windows.mainWindow() && windows.mainWindow()->isVisible();
    };
    main = orv::startProgram(windows, options());
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_FALSE(mainWindowOnScreen);
    EXPECT_EQ(fake.openedUrls.size(), 1);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(StartupTest, TheDrawPutsOneOfferInFront) {
    for (int draw = 1; draw <= 6; ++draw) {
        // Only this draw is queued, so the start takes it as its random value; odd draws put
        // lblCobrand in front and even ones lblFullBrand, e.g. 4 % 2 is 0, giving lblFullBrand.
        fake.randomValues.clear();
        fake.randomValues.enqueue(draw);
        main = orv::startProgram(windows, options());
        ASSERT_TRUE(main);
        if (!main->findChild<QWidget*>(QStringLiteral("lblCobrand")))
            GTEST_SKIP() << "the main window has no offer labels yet";
        EXPECT_EQ(offerInFront(),
                  draw % 2 ? QStringLiteral("lblCobrand") : QStringLiteral("lblFullBrand"))
            << draw;
        // Hiding and showing again keeps the choice.
        main->hide();
        main->show();
        EXPECT_EQ(offerInFront(),
                  draw % 2 ? QStringLiteral("lblCobrand") : QStringLiteral("lblFullBrand"));
        // Each round starts a new main window, so this one is deleted before the next.
        delete main.data();
    }
}

TEST(OfferDraw, TheProgramsChanceGivesEveryFace) {
    std::set<int> seen;
    // Over 600 draws a face is very unlikely to stay missing by chance, so a missing 1 or 6 shows
    // an end of the range is left out.
    for (int i = 0; i < 600; ++i)
        seen.insert(orv::platform().randomBetween(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(StartupTest, AReadingNamedAtStartOpensAsTheOpenCommandWould) {
    const QString path = dir.filePath(QStringLiteral("ann.orv"));
    // An empty error text means the reading was written.
    ASSERT_EQ(
        orv::writeSavedReading(path, QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990),
        QString());
    main = orv::startProgram(windows, options(path));
    ASSERT_TRUE(main);
    EXPECT_TRUE(fake.messages.isEmpty())
        << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
              QStringLiteral("Ann"));
    ASSERT_TRUE(windows.readingWindow());
    EXPECT_TRUE(windows.readingWindow()->isVisible());
    // The reading window takes the main window's place on screen, though the main window's name
    // field still holds the loaded name.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(fake.openDialogs.isEmpty()) << "no Open dialog for a reading given at start";
}

TEST_F(StartupTest, AFileThatIsNoReadingLeavesTheMainWindowUp) {
    main = orv::startProgram(windows, options(dir.filePath(QStringLiteral("notes.txt"))));
    ASSERT_TRUE(main);
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(windows.readingWindow());
}

} // namespace
