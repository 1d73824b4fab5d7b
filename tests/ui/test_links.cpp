// The web links of the main window, the reading window and the about box, the about box
// itself, and the real message box.

#include "uitestutil.h"

#include "ui/controls/linklabel.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/windowmanager.h"

#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>

using namespace uitest;

namespace {

// Pairs a control's object name with the page key its link should open. The same value must come
// back from pageKey() and must also close the full address.
struct Link {
    const char* control; // a label is clicked, a menu command chosen
    const char* page;
};

// Clicks a label where the user would, so a covered label cannot be reached.
void clickLabel(QWidget* window, const char* name) {
    // A failed ASSERT here returns from this helper only. The calling test records the failure and
    // carries on.
    auto* label = child<QLabel>(window, name);
    ASSERT_NE(label, nullptr);
    // A label on a page of the window's first tab widget is hidden until that page is current, so
    // it is brought forward before the hit test. A label outside any page (indexOf gives -1) is
    // tested where it stands.
    QWidget* tab = label->parentWidget();
    if (auto* tabs = window->findChild<QTabWidget*>(); tabs && tabs->indexOf(tab) >= 0)
        tabs->setCurrentWidget(tab);
    // geometry() is in the parent's coordinates, so childAt() returns the topmost widget under the
    // label's centre. If a sibling overlaps it, that sibling comes back and the test fails instead
    // of clicking through.
    ASSERT_EQ(tab->childAt(label->geometry().center()), label) << name << " is covered";
    // The press and release go straight to the label, at its centre.
    QTest::mouseClick(label, Qt::LeftButton);
}

// Menu commands are told apart by the "mnu" prefix: "mnuDonate" is triggered as an action, while
// "Label61" or "lblCobrand" is clicked as a label.
void follow(QWidget* window, const Link& link) {
    const QString name = QString::fromLatin1(link.control);
    if (name.startsWith(QStringLiteral("mnu")))
        action(window, link.control)->trigger();
    else
        clickLabel(window, link.control);
}

// The caller clears the list first, so exactly one address means this control alone opened it. The
// ASSERT also stops before openedUrls[0] is read when nothing opened. Comparing the whole address
// as well as the key catches a wrong host or an extra query item.
void expectOpened(const FakePlatform& fake, const Link& link) {
    ASSERT_EQ(fake.openedUrls.size(), 1) << link.control;
    EXPECT_EQ(pageKey(fake.openedUrls[0]), QString::fromLatin1(link.page)) << link.control;
    EXPECT_EQ(fake.openedUrls[0].toString(),
              QStringLiteral("https://www.kestraorvalin.com/orvalin.php?page=") +
                  QString::fromLatin1(link.page));
}

// Shares the main-window fixture, so `main` and `fake` are ready in each test.
class Links : public MainWindowTest {};

// Counts the drawings a widget is asked for.
class PaintCounter final : public QObject {
public:
    // Incremented once per Paint event while the filter is installed.
    int paints = 0;

protected:
    // Returns false so every event still reaches the label and it draws as it normally would.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A link takes the focus, which would have the label draw its text through a text document.
// It draws exactly as a label that takes no focus, once per showing.
TEST(LinkLabelDrawing, DrawsAsAPlainLabelOnceWhenShown) {
    // Three alignments, wrapped and unwrapped, so each drawing path of the label is compared.
    const struct {
        Qt::Alignment alignment;
        bool wrap;
        const char* text;
    } cases[] = {
        {Qt::AlignHCenter | Qt::AlignTop, true,
         "A long offer that has to wrap over two lines or more in a box this narrow"},
        {Qt::AlignLeft | Qt::AlignVCenter, false, "Home page"},
        {Qt::AlignRight | Qt::AlignBottom, true, "Right and low, wrapped in its box"},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(400, 200);
        // Takes the focus, so the link's focus ring stays out of the picture.
        (new QLineEdit(&window))->setGeometry(10, 120, 100, 24);
        // The plain QLabel is a twin: it gets the same text, format, alignment, wrap and geometry
        // in the loop, then the link's font and palette. Any pixel difference must then come from
        // how the link draws.
        auto* link = new LinkLabel(QString::fromLatin1(c.text), 8.25, &window);
        auto* plain = new QLabel(QString::fromLatin1(c.text), &window);
        for (QLabel* label : {static_cast<QLabel*>(link), plain}) {
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(c.alignment);
            label->setWordWrap(c.wrap);
            label->setGeometry(10, 10, 180, 60);
        }
        plain->setFont(link->font());
        plain->setPalette(link->palette());
        // These two checks are what the test rests on: only the link can take focus. Equal
        // pictures therefore show that focus does not change the drawing.
        ASSERT_NE(link->focusPolicy(), Qt::NoFocus);
        ASSERT_EQ(plain->focusPolicy(), Qt::NoFocus);

        // Installed before show(), so the first exposure's paint is counted. The extra 50 ms lets
        // any queued repaint arrive, which would make the count 2.
        PaintCounter counter;
        link->installEventFilter(&counter);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        EXPECT_EQ(counter.paints, 1) << c.text;
        // Removed before grab(), which paints again to make the image.
        link->removeEventFilter(&counter);

        // Both widgets render off screen at the same size, and the images compare pixel by pixel.
        EXPECT_EQ(link->grab().toImage(), plain->grab().toImage()) << c.text;
    }
}

TEST_F(Links, MainWindowControlsOpenTheirPages) {
    const Link links[] = {
        {"Label61", "home-page"},           {"lblFullBrand", "fully-branded"},
        {"mnuOnline", "help-web-page"},     {"mnuVisit", "home-page"},
        {"mnuUpdate", "download-web-page"}, {"mnuDonate", "donate"},
    };
    // Clearing before each control keeps one URL per check. The visibility check shows that
    // following a link neither hides nor closes the window.
    for (const Link& link : links) {
        fake.openedUrls.clear();
        follow(main, link);
        expectOpened(fake, link);
        EXPECT_TRUE(main->isVisible()) << link.control;
    }
    // Start-up may put the co-branding offer in front; then it is the one clicked.
    child(main, "lblCobrand")->raise();
    fake.openedUrls.clear();
    follow(main, {"lblCobrand", "co-brand"});
    expectOpened(fake, {"lblCobrand", "co-brand"});
    // No link showed a refusal message while the desktop accepted every address.
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(Links, ReadingWindowControlsOpenTheirPages) {
    // A name and a valid date let generate() open the reading window; the ASSERT stops the test if
    // it did not.
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    const Link links[] = {
        {"Label61", "home-page"},  {"lblFullBrand", "fully-branded"},
        {"Label19", "co-brand"},   {"mnuOnline", "help-web-page"},
        {"mnuVisit", "home-page"}, {"mnuUpdate", "download-web-page"},
        {"mnuDonate", "donate"},
    };
    for (const Link& link : links) {
        fake.openedUrls.clear();
        follow(reading, link);
        expectOpened(fake, link);
        EXPECT_TRUE(reading->isVisible()) << link.control;
    }
    // The same heading on the sun-sign tab, and the other headings, open nothing.
    fake.openedUrls.clear();
    // The list is cleared once. If any heading opened a page, that check and every later one would
    // fail. Each heading is also required to be uncovered by clickLabel.
    for (const char* heading : {"Label2", "Label3", "Label11", "Label13"}) {
        clickLabel(reading, heading);
        EXPECT_TRUE(fake.openedUrls.isEmpty()) << heading;
    }
    // The co-branding label lies under the full-branding one; a click sent to it still opens
    // its page.
    QTest::mouseClick(child<QLabel>(reading, "lblCobrand"), Qt::LeftButton);
    expectOpened(fake, {"lblCobrand", "co-brand"});
}

// Both windows show the command greyed; it cannot be chosen, though it has a page.
TEST_F(Links, TheSwitchedOffCommandOpensNothing) {
    // QAction::trigger() does nothing while the action is disabled, so neither window opens a
    // page.
    enter("ann", 5, 4, 1980);
    action(main, "mnuMakeMoneyOnline")->trigger();
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    action(reading, "mnuMakeMoneyOnline")->trigger();
    EXPECT_TRUE(fake.openedUrls.isEmpty());

    // Enabling each command shows that its page is still wired. The reading window is tried first,
    // then the main window, and both open the fully-branded page. main.data() unwraps the
    // QPointer.
    for (QWidget* window : {static_cast<QWidget*>(reading), static_cast<QWidget*>(main.data())}) {
        QAction* command = action(window, "mnuMakeMoneyOnline");
        command->setEnabled(true);
        command->trigger();
    }
    ASSERT_EQ(fake.openedUrls.size(), 2);
    EXPECT_EQ(pageKey(fake.openedUrls[0]), QStringLiteral("fully-branded"));
    EXPECT_EQ(pageKey(fake.openedUrls[1]), QStringLiteral("fully-branded"));
}

// Nothing suppresses a repeated click, so each one reaches the platform and is recorded.
TEST_F(Links, ClickingALinkTwiceOpensItTwice) {
    clickLabel(main, "Label61");
    clickLabel(main, "Label61");
    EXPECT_EQ(fake.openedUrls.size(), 2);
}

// Without a browser every way to a web page says so and shows the address it was to open.
TEST_F(Links, AnAddressTheDesktopRefusesIsShownInAMessage) {
    // The fake reports failure for every open. Each way must then give exactly one message, with
    // the address on a line of its own between two newlines, under the program's caption.
    fake.browserRefuses = true;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"https://www.kestraorvalin.com/orvalin.php?page=home-page",
         [this] { clickLabel(main, "Label61"); }},
        {"https://www.kestraorvalin.com/orvalin.php?page=donate",
         [this] { action(main, "mnuDonate")->trigger(); }},
    };
    for (const auto& [address, open] : ways) {
        fake.messages.clear();
        open();
        ASSERT_EQ(fake.messages.size(), 1) << address;
        EXPECT_TRUE(fake.messages[0].text.contains(
            QLatin1Char('\n') + QString::fromLatin1(address) + QLatin1Char('\n')))
            << fake.messages[0].text.toStdString();
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Kestra Orvalin"));
        EXPECT_TRUE(main->isVisible());
    }
    // With the browser working again, the same click raises no message. This shows the message
    // came from the refusal and not from the click.
    fake.browserRefuses = false;
    fake.messages.clear();
    clickLabel(main, "Label61");
    EXPECT_TRUE(fake.messages.isEmpty()) << "a page the desktop opens needs no message";
}

class AboutBox : public MainWindowTest {};

TEST_F(AboutBox, IsModalOverTheWindowThatOpenedIt) {
    enter("ann", 5, 4, 1980);
    // On pass 0 the main window opens the box; on pass 1 a freshly generated reading window does.
    // The box's parent must therefore follow the opener.
    for (int from = 0; from < 2; ++from) {
        QWidget* opener = from == 0 ? static_cast<QWidget*>(main) : generate();
        ASSERT_NE(opener, nullptr);
        // The checks run while the box is up, and each pass ends by closing it so the opener's
        // command can finish.
        whileModal([&] { action(opener, "mnuAbout")->trigger(); },
                   [&](QWidget* modal) {
                       EXPECT_EQ(modal->objectName(), QStringLiteral("frmAbout"));
                       EXPECT_EQ(modal->parentWidget(), opener);
                       EXPECT_EQ(modal->windowTitle(), QStringLiteral("Kestra Orvalin v1.25"));
                       // A fixed size: minimum equals maximum, and the box opens at 423 by 264.
                       EXPECT_EQ(modal->size(), QSize(423, 264));
                       EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
                       // The OK button has the focus when the box opens, so Enter presses it at
                       // once.
                       EXPECT_EQ(modal->focusWidget(), child(modal, "cmdOK"));
                       modal->close();
                   });
        EXPECT_TRUE(opener->isVisible());
        // No frmAbout is left among the opener's children, so closing removes the box rather than
        // only hiding it.
        EXPECT_TRUE(opener->findChildren<frmAbout*>().isEmpty()) << "unloaded when closed";
    }
}

TEST_F(AboutBox, EnterEscapeOkAndTheCloseBoxAllCloseIt) {
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Enter", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"OK", [](QWidget* box) { QTest::mouseClick(child(box, "cmdOK"), Qt::LeftButton); }},
        {"close box", [](QWidget* box) { box->close(); }},
    };
    // Each of the four ways must leave the box hidden while the callback still holds it.
    for (const auto& [way, shut] : ways) {
        whileModal([&] { main->mnuAbout_Click(); },
                   [&](QWidget* box) {
                       shut(box);
                       EXPECT_FALSE(box->isVisible()) << way;
                   });
    }
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    // In the main window Escape runs Generate. With an empty name that would show a message, so an
    // empty list shows the key stayed in the box.
    EXPECT_TRUE(fake.messages.isEmpty()) << "Escape in the box is not the main window's Generate";
}

TEST_F(AboutBox, LinksOpenTheirPagesAndTheBoxStaysOpen) {
    whileModal([&] { main->mnuAbout_Click(); },
               [&](QWidget* box) {
                   // Label5 here is the about box's own label, not the main window's Label5.
                   const Link links[] = {{"lblHomePage", "home-page"}, {"Label5", "fully-branded"}};
                   for (const Link& link : links) {
                       fake.openedUrls.clear();
                       clickLabel(box, link.control);
                       expectOpened(fake, link);
                       EXPECT_TRUE(box->isVisible()) << link.control;
                   }
                   fake.openedUrls.clear();
                   // A click on Label6 must record no address.
                   clickLabel(box, "Label6");
                   EXPECT_TRUE(fake.openedUrls.isEmpty()) << "the offer text is not a link";
                   EXPECT_EQ(child<QLabel>(box, "lblHomePage")->text(),
                             QStringLiteral("Click here to visit https://www.kestraorvalin.com"));
                   box->close();
               });
}

// The real message box, as users see it, closed by a timer.
class RealMessageBox : public ::testing::Test {
protected:
    // Unlike the other fixtures, this one holds no fake platform, so refusals come up as real
    // QMessageBox dialogs.
    void SetUp() override {
        modStavemancy::reset();
        main = windows.createMainWindow();
        main->show();
    }
    void TearDown() override { closeAllWindows(); }
    orv::WindowManager windows;
    // QPointer becomes null on its own if the window is deleted.
    QPointer<frmMain> main;
};

TEST_F(RealMessageBox, ShowsTheRefusalWithItsIconAndTheProgramTitle) {
    struct Case {
        std::function<void()> act;
        QString text;
        QMessageBox::Icon icon;
    };
    auto* name = child<QLineEdit>(main, "txtName");
    // Typing '7' in the name is refused with an Information box. Generate with an empty name shows
    // a box with no icon.
    const Case cases[] = {
        {[&] { QTest::keyClick(name, '7'); }, QStringLiteral("Please Enter Only Alphabet !"),
         QMessageBox::Information},
        {[&] { main->cmdStavemancy_Click(); }, QStringLiteral("Please Enter Your Name !"),
         QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        whileModal(c.act, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Kestra Orvalin"));
            // A single button, which Return presses to close the box and let the next case run.
            EXPECT_EQ(box->buttons().size(), 1);
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    // The refused '7' was never typed, and the empty name stopped Generate, so no reading window
    // exists.
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(windows.readingWindow(), nullptr);
}

} // namespace
