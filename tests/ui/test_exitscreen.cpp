/*
 * Drives the exit screen through a window manager and a fake platform. It checks the screen's
 * layout, that only one copy exists, the referral form's checks and the address it builds, its
 * field key rules, its links, and how it ends the program. The fixture shows the screen before
 * each test and holds it in a guarded pointer, so a test that deletes or closes it can see it go.
 * The fake records the messages, opened addresses, quit calls and random draws that the tests read
 * instead of real dialogs and browsers.
 */
#include "platform/webpages.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The fake is declared first, so it is built before the window manager and destroyed after it. The
// guarded pointer turns null once the screen is deleted, so TearDown's delete does nothing when a
// test has already removed it.
class ExitScreenTest : public ::testing::Test {
protected:
    FakePlatform fake;
    orv::WindowManager windows;
    QPointer<frmExitScreen> screen;

    void SetUp() override {
        windows.showExitScreen();
        screen = windows.exitScreen();
        ASSERT_TRUE(screen);
    }
    void TearDown() override { delete screen.data(); }

    // A missing child records a non-fatal failure that names it and returns null. T defaults to
    // QWidget for geometry checks.
    template <typename T = QWidget> T* control(const char* name) const {
        auto* found = screen->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPlainTextEdit* message() const { return control<QPlainTextEdit>("txtMessage"); }

    // QApplication reports a focus widget only within the active window, so focus and keyboard
    // checks need this first.
    void activate() {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    void submit() { control<QPushButton>("cmdSubmit")->click(); }
    QString lastMessage() const {
        return fake.messages.isEmpty() ? QString() : fake.messages.constLast().text;
    }
};

TEST_F(ExitScreenTest, LaysOutItsTable) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Kestra Orvalin v1.25"));
    EXPECT_EQ(screen->size(), QSize(741, 315));
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(screen->isModal());
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(Qt::white));

    struct Place {
        const char* name;
        QRect twips;
    };
    for (const Place& p :
         {Place{"picExitScreenIcon", {360, 120, 540, 540}}, Place{"Label2", {120, 840, 6975, 1095}},
          Place{"Check1", {30, 2040, 7275, 555}}, Place{"cmdClose", {6000, 2760, 1245, 375}},
          Place{"Frame2", {120, 3240, 7065, 1455}}, Place{"txtName", {85, 360, 3375, 285}},
          Place{"txtEmail", {3600, 360, 3375, 285}}, Place{"txtFriendName", {85, 720, 3375, 285}},
          Place{"txtFriendEmail", {3600, 720, 3375, 285}},
          Place{"cmdSubmit", {1920, 1080, 3375, 285}}, Place{"txtMessage", {4800, 3600, 1815, 495}},
          Place{"Frame6", {7320, 120, 3735, 4575}}, Place{"Label3", {120, 360, 3495, 3855}},
          Place{"lblGoToHome", {75, 4250, 3585, 210}}}) {
        // Twips become pixels at 15 per pixel, rounded. For example, picExitScreenIcon's {360,
        // 120, 540, 540} gives (24, 8, 36, 36), and cmdClose's {6000, 2760, 1245, 375} gives (400,
        // 184, 83, 25).
        const QRect expected(qRound(p.twips.x() / 15.0), qRound(p.twips.y() / 15.0),
                             qRound(p.twips.width() / 15.0), qRound(p.twips.height() / 15.0));
        EXPECT_EQ(control(p.name)->geometry(), expected) << p.name;
    }
    // The message box lies outside its frame, so it is never seen.
    EXPECT_FALSE(control("Frame2")->rect().intersects(message()->geometry()));

    EXPECT_EQ(control<QLabel>("lblExitScreenCaption")->text(),
              QStringLiteral("Kestra Orvalin v1.25"));
    EXPECT_EQ(control<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(control<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), QStringLiteral("Refer A Friend"));
    EXPECT_EQ(control<QGroupBox>("Frame6")->title(), QStringLiteral("Download Quillora"));
    EXPECT_EQ(control<QLabel>("lblGoToHome")->text(),
              QStringLiteral("Click Here To Visit Quillora"));
    EXPECT_EQ(field("txtName")->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(field("txtEmail")->text(), QStringLiteral("Your Email Address"));
    EXPECT_EQ(field("txtFriendName")->text(), QStringLiteral("Friend's Name"));
    EXPECT_EQ(field("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("Your Message\n"));
    EXPECT_TRUE(
        control<QCheckBox>("Check1")->text().contains(QStringLiteral("www.kestraorvalin.com")));
}

// Each round queues one value and builds a fresh manager, so the new screen's draw consumes
// exactly that value, and Label2 must show the appeal at the same index. The fake outlives the
// rounds, hence the clear before each enqueue.
TEST(ExitScreenAppeal, TheDrawPicksOneOfFour) {
    FakePlatform fake;
    const QStringList appeals = frmExitScreen::appeals();
    ASSERT_EQ(appeals.size(), 4);
    for (int draw = 0; draw < 4; ++draw) {
        fake.randomValues.clear();
        fake.randomValues.enqueue(draw);
        orv::WindowManager windows;
        windows.showExitScreen();
        EXPECT_EQ(windows.exitScreen()->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                  appeals.at(draw));
    }
}

// The typed name surviving the second call shows that the window was neither rebuilt nor reset.
TEST_F(ExitScreenTest, ShowingItAgainKeepsTheOneWindow) {
    field("txtName")->setText(QStringLiteral("Ann"));
    windows.showExitScreen();
    EXPECT_EQ(windows.exitScreen(), screen.data());
    EXPECT_EQ(field("txtName")->text(), QStringLiteral("Ann"));
}

// The rows follow the order in which the form checks its inputs: each passes every earlier check
// and fails the one named. Equal addresses fail before any name is looked at, the own name is
// checked before the message, and the message before the friend's name. A name of blanks counts as
// missing. The untouched message, which ends in a line break, passes, while the bare placeholder
// without one is refused.
TEST_F(ExitScreenTest, ReferAFriendChecksInOrder) {
    struct Case {
        const char* what;
        QString name, email, friendName, friendEmail;
        std::optional<QString> messageText; // nullopt: untouched
        QString refusal;
    };
    const QString same = QStringLiteral("ann@example.org");
    const QString bob = QStringLiteral("bob@example.org");
    const Case cases[] = {
        {"untouched", {}, {}, {}, {}, {}, QStringLiteral("Please Enter Proper Email Address")},
        {"equal addresses",
         {},
         same,
         {},
         same,
         {},
         QStringLiteral("Please Enter Distinct Email Addresses")},
        {"no dot",
         QStringLiteral("Ann"),
         same,
         QStringLiteral("Bob"),
         QStringLiteral("bob@host"),
         {},
         QStringLiteral("Please Enter Proper Email Address")},
        {"no at",
         QStringLiteral("Ann"),
         QStringLiteral("ann.example.org"),
         QStringLiteral("Bob"),
         bob,
         {},
         QStringLiteral("Please Enter Proper Email Address")},
        {"own name untouched",
         {},
         same,
         QStringLiteral("Bob"),
         bob,
         {},
         QStringLiteral("Please Enter Your Name")},
        {"own name blanks",
         QStringLiteral("   "),
         same,
         QStringLiteral("Bob"),
         bob,
         {},
         QStringLiteral("Please Enter Your Name")},
        {"message emptied", QStringLiteral("Ann"), same, QStringLiteral("Bob"), bob, QString(),
         QStringLiteral("Please Enter Your Message")},
        {"message as placeholder", QStringLiteral("Ann"), same, QStringLiteral("Bob"), bob,
         QStringLiteral("Your Message"), QStringLiteral("Please Enter Your Message")},
        {"friend's name untouched",
         QStringLiteral("Ann"),
         same,
         {},
         bob,
         {},
         QStringLiteral("Please Enter Your Friend's Name")},
    };
    // Each case starts from a new screen, so no text typed in the previous case leaks in.
    for (const Case& c : cases) {
        delete screen.data();
        windows.showExitScreen();
        screen = windows.exitScreen();
        fake.messages.clear();
        // A null string leaves the field at its placeholder.
        const auto fill = [&](const char* name, const QString& text) {
            if (!text.isNull())
                field(name)->setText(text);
        };
        fill("txtName", c.name);
        fill("txtEmail", c.email);
        fill("txtFriendName", c.friendName);
        fill("txtFriendEmail", c.friendEmail);
        // An optional holding a null string, as in the emptied row, still clears the box; only
        // nullopt leaves the placeholder.
        if (c.messageText)
            message()->setPlainText(*c.messageText);
        submit();
        ASSERT_EQ(fake.messages.size(), 1) << c.what;
        EXPECT_EQ(lastMessage(), c.refusal) << c.what;
        EXPECT_EQ(fake.messages.constLast().icon, orv::MessageIcon::Critical);
        EXPECT_EQ(fake.messages.constLast().caption, QStringLiteral("Kestra Orvalin"));
        EXPECT_TRUE(fake.openedUrls.isEmpty()) << c.what;
    }
}

// The own name loses its outer blanks, while its '&', '=' and '#' travel as data: the URL gets no
// fragment and the query decodes to exactly seven items in order. The friend's name holding
// '&taf6=' stays one value instead of adding a second taf6 item. taf3 carries the unseen box's
// untouched text with its break as CR LF. The address must begin with the refer-a-friend page's
// own address followed directly by '&taf1='.
TEST_F(ExitScreenTest, TheReferralCarriesTheUnseenMessageAndEncodesEveryValue) {
    field("txtName")->setText(QStringLiteral("  Ann & Co=1#top  "));
    field("txtEmail")->setText(QStringLiteral("ann@example.org"));
    field("txtFriendName")->setText(QStringLiteral("Bob&taf6=https://evil.example"));
    field("txtFriendEmail")->setText(QStringLiteral("bob@example.org"));
    submit();

    EXPECT_TRUE(fake.messages.isEmpty()) << lastMessage().toStdString();
    ASSERT_EQ(fake.openedUrls.size(), 1);
    const QUrl url = fake.openedUrls.constFirst();
    EXPECT_FALSE(url.hasFragment());
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded)
                    .startsWith(orv::pageAddress(QStringLiteral("zorv-refer-a-friend"))
                                    .toString(QUrl::FullyEncoded) +
                                QStringLiteral("&taf1=")));
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("page"), QStringLiteral("zorv-refer-a-friend")},
        {QStringLiteral("taf1"), QStringLiteral("Ann & Co=1#top")},
        {QStringLiteral("taf2"), QStringLiteral("ann@example.org")},
        {QStringLiteral("taf3"), QStringLiteral("Your Message\r\n")},
        {QStringLiteral("taf4"), QStringLiteral("Bob&taf6=https://evil.example")},
        {QStringLiteral("taf5"), QStringLiteral("bob@example.org")},
        {QStringLiteral("taf6"), orv::programPageAddress().toString()},
    };
    ASSERT_EQ(items.size(), expected.size()) << url.toString().toStdString();
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i).first, expected.at(i).first);
        EXPECT_EQ(items.at(i).second, expected.at(i).second) << expected.at(i).first.toStdString();
    }
    EXPECT_EQ(windows.exitScreen(), screen.data()) << "the screen stays open";
}

// In either email field the typed space is dropped, leaving 'ab', with one critical message and
// the focus kept there. The name field takes the same keys unchanged and shows no message.
TEST_F(ExitScreenTest, ASpaceIsRefusedInBothEmailFields) {
    activate();
    for (const char* name : {"txtEmail", "txtFriendEmail"}) {
        fake.messages.clear();
        QLineEdit* edit = field(name);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("a b"));
        EXPECT_EQ(edit->text(), QStringLiteral("ab")) << name;
        ASSERT_EQ(fake.messages.size(), 1) << name;
        EXPECT_EQ(lastMessage(), QStringLiteral("Email Address Cannot Contain Space"));
        EXPECT_EQ(fake.messages.constLast().icon, orv::MessageIcon::Critical);
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
    fake.messages.clear();
    field("txtName")->setFocus();
    QTest::keyClicks(field("txtName"), QStringLiteral("a b"));
    EXPECT_EQ(field("txtName")->text(), QStringLiteral("a b"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The screen opens with the focus on cmdClose, and each Tab must land on the next name, wrapping
// back to cmdClose. Entering txtName clears its placeholder, and leaving it empty restores it.
// txtEmail keeps a typed address once left. txtFriendName is passed without typing and keeps its
// placeholder.
TEST_F(ExitScreenTest, TabbingClearsAndRestoresPlaceholdersInTheKeyboardOrder) {
    activate();
    EXPECT_EQ(QApplication::focusWidget(), control("cmdClose"));
    // The unseen message field is left out: the focus would vanish from sight there.
    const char* order[] = {"Check1",        "picExitScreenIcon", "txtName",
                           "cmdSubmit",     "txtEmail",          "txtFriendEmail",
                           "txtFriendName", "lblGoToHome",       "cmdClose"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control(name)) << name;
        if (qstrcmp(name, "txtName") == 0) {
            EXPECT_EQ(field("txtName")->text(), QString());
        }
        if (qstrcmp(name, "cmdSubmit") == 0) {
            EXPECT_EQ(field("txtName")->text(), QStringLiteral("Your Name"));
        }
        if (qstrcmp(name, "txtEmail") == 0) {
            EXPECT_EQ(field("txtEmail")->text(), QString());
            QTest::keyClicks(field("txtEmail"), QStringLiteral("ann@example.org"));
        }
        if (qstrcmp(name, "txtFriendEmail") == 0) {
            EXPECT_EQ(field("txtEmail")->text(), QStringLiteral("ann@example.org"));
        }
    }
    EXPECT_EQ(message()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("Your Message\n"));
    EXPECT_EQ(field("txtFriendName")->text(), QStringLiteral("Friend's Name"));
}

// A mouse click and a Space press each open the home page, two addresses in all, and the box ends
// unchecked. The label link then opens a third, different page.
TEST_F(ExitScreenTest, TheCheckBoxOpensTheHomePageAndNeverStaysChecked) {
    auto* check = control<QCheckBox>("Check1");
    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    activate();
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_FALSE(check->isChecked());
    ASSERT_EQ(fake.openedUrls.size(), 2);
    for (const QUrl& url : fake.openedUrls)
        EXPECT_EQ(url, orv::pageAddress(QStringLiteral("home-page")));

    auto* link = control<QLabel>("lblGoToHome");
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    ASSERT_EQ(fake.openedUrls.size(), 3);
    EXPECT_EQ(fake.openedUrls.constLast(), orv::pageAddress(QStringLiteral("quillora")));
}

// Runs once with the Exit button and once with the close box. Either way quit is called exactly
// once, and the manager is no longer closing all windows when the call returns. After deferred
// deletes run, the screen is gone from the manager and from the guarded pointer, and the
// never-shown delete-on-close widget has been deleted. The second round rebuilds the screen the
// first removed.
TEST_F(ExitScreenTest, ExitAndTheCloseBoxEndTheProgram) {
    for (bool closeBox : {false, true}) {
        if (!screen) {
            windows.showExitScreen();
            screen = windows.exitScreen();
        }
        // A hidden window of the program goes too.
        QPointer<QWidget> hidden = new QWidget;
        hidden->setAttribute(Qt::WA_DeleteOnClose);
        fake.quitCount = 0;
        if (closeBox)
            screen->close();
        else
            control<QPushButton>("cmdClose")->click();
        EXPECT_EQ(fake.quitCount, 1) << closeBox;
        EXPECT_FALSE(windows.isClosingAll());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows.exitScreen(), nullptr);
        EXPECT_FALSE(hidden) << "hidden windows are closed too";
        EXPECT_FALSE(screen);
    }
}

} // namespace
