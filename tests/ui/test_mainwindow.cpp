// The main window: its layout, the name field's keystroke filter, the keyboard, the date
// checks, the ways out and its web links.

#include "uitestutil.h"

#include "engine/birthdetails.h"
#include "ui/controls/twips.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/windowmanager.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace uitest;
using orv::MessageIcon;
using orv::twipPoint;
using orv::twipRect;

namespace {

// Shares the main-window fixture, so `main`, `fake` and the helpers are ready in each test.
class MainWindow : public MainWindowTest {};

TEST_F(MainWindow, IsAFixedCentredWindowWithItsClientAreaBelowTheMenus) {
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kestra Orvalin v1.25"));
    // The client area is 489 by 313 pixels. The window's height adds the menu bar, so the menus
    // sit above that area rather than inside it.
    EXPECT_EQ(main->centralWidget()->size(), QSize(489, 313));
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    EXPECT_EQ(main->height(), 313 + main->menuBar()->height());
    const Qt::WindowFlags flags = main->windowFlags();
    // Only the close button is offered. With minimumSize equal to maximumSize, the window cannot
    // be resized either.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect screen = main->screen()->availableGeometry();
    // The Manhattan distance between the frame's centre and the centre of the available screen
    // area must be 40 pixels or less, which allows for frame and rounding differences.
    EXPECT_LE((main->frameGeometry().center() - screen.center()).manhattanLength(), 40);
}

TEST_F(MainWindow, ControlsSitWhereTheLayoutPutsThem) {
    // Rectangles are in twips, turned into pixels by twipRect and twipPoint, relative to each
    // control's parent. For example, txtName's 1680,240 is inside Frame3, as the parent check
    // below confirms. The labels are given only a top-left point with an empty size. lblFullBrand
    // and lblCobrand share one rectangle in Frame5, so one covers the other.
    const Place places[] = {
        {"Frame2", twipRect(0, 0, 7335, 615)},
        {"Label61", twipRect(75, 120, 7140, 585)},
        {"Frame1", twipRect(0, 600, 7335, 2415)},
        {"Label7", twipRect(600, 120, 6375, 615)},
        {"cmdOpen", twipRect(120, 840, 1575, 1455)},
        {"Frame3", twipRect(1800, 840, 5415, 1455)},
        {"Label1", QRect(twipPoint(120, 360), QSize())},
        {"txtName", twipRect(1680, 240, 3615, 375)},
        {"Label4", QRect(twipPoint(1800, 720), QSize())},
        {"Label5", QRect(twipPoint(3000, 720), QSize())},
        {"Label6", QRect(twipPoint(4560, 720), QSize())},
        {"Label3", QRect(twipPoint(120, 1080), QSize())},
        {"cmbDate", twipRect(1680, 960, 735, 315)},
        {"cmbMonth", twipRect(2520, 960, 1575, 315)},
        {"cmbYear", twipRect(4200, 960, 1095, 315)},
        {"cmdStavemancy", twipRect(10, 3195, 4935, 585)},
        {"cmdExit", twipRect(5100, 3195, 2220, 585)},
        {"Frame5", twipRect(0, 3840, 7335, 855)},
        {"lblFullBrand", twipRect(120, 165, 7065, 615)},
        {"lblCobrand", twipRect(120, 165, 7065, 615)},

    };
    expectPlaces(main, places);
    EXPECT_EQ(child(main, "txtName")->parentWidget()->objectName(), QStringLiteral("Frame3"));
    EXPECT_EQ(child(main, "lblCobrand")->parentWidget()->objectName(), QStringLiteral("Frame5"));
}

TEST_F(MainWindow, CaptionsReadExactly) {
    const std::pair<const char*, QString> texts[] = {
        {"Label7", QStringLiteral("Welcome to Kestra Orvalin. This software aims to give you a "
                                  "better idea about the relationship of your sun sign with the "
                                  "Tarot Cards and Runes Stones.")},
        {"Label1", QStringLiteral("Name:-")},
        {"Label3", QStringLiteral("Date Of Birth:-")},
        {"Label4", QStringLiteral("Date")},
        {"Label5", QStringLiteral("Month")},
        {"Label6", QStringLiteral("Year")},
        {"lblFullBrand",
         QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                        "money online. Get this software fully branded for your website. Click "
                        "here for more details.")},
        // Shown as plain text: the doubled ampersand of the caption appears as one.
        {"lblCobrand",
         QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                        "your site. Put your site's name &  link here. See \"Help\" for "
                        "details.Click Here for more info on co-branding.")},
    };
    // Every label must use plain text, so ampersands and any markup show exactly as written.
    for (const auto& [name, text] : texts) {
        auto* label = child<QLabel>(main, name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text) << name;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
    // Label61 is checked only for the site's host name within its text.
    EXPECT_TRUE(
        child<QLabel>(main, "Label61")->text().contains(QStringLiteral("kestraorvalin.com")));

    // An ampersand marks an access key: Alt+O presses Generate and Alt+E presses Exit.
    const std::pair<const char*, QString> buttons[] = {
        {"cmdStavemancy", QStringLiteral("Generate My &Orvalin Reading")},
        {"cmdExit", QStringLiteral("&Exit")},
        {"cmdOpen", QStringLiteral("Click Here To Open Previously Saved Orvalin Interpretation")},
    };
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(child<QPushButton>(main, name)->text(), text) << name;
}

// menuTexts() gives "-" for separators. No other top-level entry starts with O, so Alt+O stays
// with the Generate button.
TEST_F(MainWindow, MenusHoldTheirCommandsInOrder) {
    // The greyed command has no access key, so Alt+O stays Generate's alone.
    EXPECT_EQ(menuTexts(main->menuBar()),
              (QStringList{"&File", "&Help", "&Donate", "Make Money Online"}));
    EXPECT_EQ(menuTexts(child<QMenu>(main, "mnuFile")),
              (QStringList{"Open Previously Saved Orvalin Interpretation",
                           "Generate My &Orvalin Reading", "E&xit"}));
    EXPECT_EQ(menuTexts(child<QMenu>(main, "mnuHelp")),
              (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                           "-", "&About Software"}));
    // Greyed out on purpose; the links tests show the page behind it.
    EXPECT_FALSE(action(main, "mnuMakeMoneyOnline")->isEnabled());
    EXPECT_TRUE(action(main, "mnuDonate")->isEnabled());
}

TEST_F(MainWindow, ListsOpenOnTheFirstDayMonthAndYear) {
    // There are 151 years because 1900 to 2050 inclusive is 2050 − 1900 + 1, so index 150 is 2050.
    EXPECT_EQ(list("cmbDate")->count(), 31);
    EXPECT_EQ(list("cmbMonth")->count(), 12);
    EXPECT_EQ(list("cmbYear")->count(), 151);
    EXPECT_EQ(list("cmbMonth")->itemText(11), QStringLiteral("December"));
    EXPECT_EQ(list("cmbYear")->itemText(150), QStringLiteral("2050"));
    EXPECT_EQ(list("cmbDate")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(list("cmbMonth")->currentText(), QStringLiteral("January"));
    EXPECT_EQ(list("cmbYear")->currentText(), QStringLiteral("1900"));
    // None of the lists is editable, so only entries from the lists can be chosen.
    for (const char* name : {"cmbDate", "cmbMonth", "cmbYear"})
        EXPECT_FALSE(list(name)->isEditable()) << name;
    EXPECT_TRUE(txtName()->text().isEmpty());
}

// Each list drops down in its own bold face and light green, whether it is opened straight
// away or typed into first.
TEST_F(MainWindow, ListsDropDownInTheirOwnFaceAndColours) {
    // Two cases cover both ways in: the date list is opened straight away, and the month list
    // after typing M. Typing M in a non-editable QComboBox moves to a matching entry first. F4
    // then opens the popup.
    const struct {
        const char* name;
        bool typeFirst;
    } cases[] = {{"cmbDate", false}, {"cmbMonth", true}};
    for (const auto& c : cases) {
        QComboBox* box = list(c.name);
        box->setFocus();
        if (c.typeFirst)
            QTest::keyClick(box, Qt::Key_M);
        QTest::keyClick(box, Qt::Key_F4);
        const QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible()) << c.name;
        // The popup must use the box's own bold font and base and text colours, not the
        // application defaults.
        EXPECT_EQ(view->font(), box->font()) << c.name;
        EXPECT_TRUE(view->font().bold()) << c.name;
        EXPECT_EQ(view->palette().color(QPalette::Base), box->palette().color(QPalette::Base))
            << c.name;
        EXPECT_EQ(view->palette().color(QPalette::Text), box->palette().color(QPalette::Text))
            << c.name;
        box->hidePopup();
    }
}

// A list given a larger face asks for the room its entries then need.
TEST_F(MainWindow, ListsAskForMoreRoomInALargerFace) {
    for (const char* name : {"cmbDate", "cmbMonth", "cmbYear"}) {
        QComboBox* box = list(name);
        const QSize before = box->sizeHint();
        QFont larger = box->font();
        // Doubling the point size must enlarge both dimensions of sizeHint(), so the hint follows
        // the font rather than being fixed.
        larger.setPointSizeF(larger.pointSizeF() * 2);
        box->setFont(larger);
        EXPECT_GT(box->sizeHint().width(), before.width()) << name;
        EXPECT_GT(box->sizeHint().height(), before.height()) << name;
    }
}

TEST_F(MainWindow, FocusStartsInTheNameAndTabWalksTheInputsThenTheButtonsThenTheLinks) {
    EXPECT_EQ(QApplication::focusWidget(), txtName());
    QStringList visited;
    // The focus is recorded before each of nine Tab presses. After the ninth, focus must be back
    // on txtName.
    for (int i = 0; i < 9; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"txtName", "cmbDate", "cmbMonth", "cmbYear", "cmdStavemancy",
                                    "cmdOpen", "cmdExit", "Label61", "lblFullBrand"}));
    EXPECT_EQ(QApplication::focusWidget(), txtName()) << "Tab wraps round to the name";
    // The name field's filter must ignore Tab, or it would show its refusal.
    EXPECT_TRUE(fake.messages.isEmpty()) << "Tab is not a typed character";
}

} // namespace

namespace {

class NameField : public MainWindowTest {};

TEST_F(NameField, LettersComeOutUpperCaseAndBlanksAndBackspaceWork) {
    // Lower-case letters are turned to upper case as they are typed; the space and Backspace pass
    // unchanged.
    QTest::keyClicks(txtName(), QStringLiteral("anna"));
    EXPECT_EQ(txtName()->text(), QStringLiteral("ANNA"));
    QTest::keyClicks(txtName(), QStringLiteral(" Lee"));
    EXPECT_EQ(txtName()->text(), QStringLiteral("ANNA LEE"));
    QTest::keyClick(txtName(), Qt::Key_Backspace);
    EXPECT_EQ(txtName()->text(), QStringLiteral("ANNA LE"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(NameField, AnythingButALetterIsRefusedWithAMessageAndNotTyped) {
    QTest::keyClicks(txtName(), QStringLiteral("bo"));
    // Each entry sends a key code with the text it types, including a letter outside A to Z
    // (U+00E9). Every one must leave "BO" untouched and show one Information message.
    const std::pair<Qt::Key, QString> keys[] = {
        {Qt::Key_3, QStringLiteral("3")},          {Qt::Key_Minus, QStringLiteral("-")},
        {Qt::Key_Apostrophe, QStringLiteral("'")}, {Qt::Key_Period, QStringLiteral(".")},
        {Qt::Key_Eacute, QString(QChar(0xE9))},
    };
    for (const auto& [code, key] : keys) {
        fake.messages.clear();
        QTest::sendKeyEvent(QTest::Click, txtName(), code, key, Qt::NoModifier);
        EXPECT_EQ(txtName()->text(), QStringLiteral("BO")) << key.toStdString();
        ASSERT_EQ(fake.messages.size(), 1) << key.toStdString();
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Please Enter Only Alphabet !"));
        EXPECT_EQ(fake.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Kestra Orvalin"));
    }
}

// Control keys that type a character (Ctrl+C types 3, Ctrl+V 22) are refused like any other.
TEST_F(NameField, ControlCharactersAreRefused) {
    QTest::keyClicks(txtName(), QStringLiteral("max"));
    // With everything selected, a paste would replace MAX with ZED. MAX staying proves the control
    // character was refused and nothing was pasted.
    txtName()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("ZED"));
    QTest::sendKeyEvent(QTest::Click, txtName(), Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
    EXPECT_EQ(txtName()->text(), QStringLiteral("MAX"));
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Enter Only Alphabet !")});
}

TEST_F(NameField, KeysThatTypeNothingEditAsUsual) {
    // "AB", then Home and Delete remove A, leaving "B". End and Left put the cursor before B, and
    // c gives "CB", with no message.
    QTest::keyClicks(txtName(), QStringLiteral("ab"));
    QTest::keyClick(txtName(), Qt::Key_Home);
    QTest::keyClick(txtName(), Qt::Key_Delete);
    QTest::keyClick(txtName(), Qt::Key_End);
    QTest::keyClick(txtName(), Qt::Key_Left);
    QTest::keyClicks(txtName(), QStringLiteral("c"));
    EXPECT_EQ(txtName()->text(), QStringLiteral("CB"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Accented letters typed through an input method or a compose key meet the same rule.
TEST_F(NameField, TextFromAnInputMethodIsFilteredToo) {
    // A committed input-method string reaches the field as a QInputMethodEvent, not as key
    // presses.
    const auto commit = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(txtName(), &event);
    };
    commit(QStringLiteral("jo"));
    EXPECT_EQ(txtName()->text(), QStringLiteral("JO"));
    EXPECT_TRUE(fake.messages.isEmpty());
    // The whole commit is refused: the text stays "JO", so not even the leading s is taken, and
    // one message is shown.
    commit(QStringLiteral("s\u00e9"));
    EXPECT_EQ(txtName()->text(), QStringLiteral("JO"));
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Enter Only Alphabet !")});
}

TEST_F(NameField, PastedTextIsNotFiltered) {
    QGuiApplication::clipboard()->setText(QStringLiteral("o'brien-2"));
    // paste() goes straight into the field, so lower case, punctuation and digits are kept and no
    // message is shown.
    txtName()->paste();
    EXPECT_EQ(txtName()->text(), QStringLiteral("o'brien-2"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

class Keyboard : public MainWindowTest {
protected:
    // True only while a reading window exists and is shown.
    bool generated() const {
        return windows.readingWindow() && windows.readingWindow()->isVisible();
    }
};

TEST_F(Keyboard, EnterInTheNameOrAListRunsGenerate) {
    for (const char* from : {"txtName", "cmbMonth"}) {
        // From the second pass on, Back returns to the main window. flushDeletes() then runs
        // deferred deletions, and activate() puts the focus back in the main window before the
        // details are entered again.
        if (windows.readingWindow())
            child<QPushButton>(windows.readingWindow(), "cmdBack")->click();
        flushDeletes();
        activate(main);
        enter("ada", 10, 12, 1815);
        QWidget* focus = child(main, from);
        focus->setFocus();
        // Enter with valid details, from the name or from a list, must show the reading window and
        // hide the main one.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(generated()) << from;
        EXPECT_FALSE(main->isVisible()) << from;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(Keyboard, EscapeRunsGenerateWhereverTheFocusIs) {
    // With no name, Generate shows its message: proof it ran, with nothing else changed.
    for (const char* from : {"txtName", "cmbYear", "cmdExit", "cmdOpen"}) {
        fake.messages.clear();
        QWidget* focus = child(main, from);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")})
            << from;
        EXPECT_TRUE(main->isVisible());
    }
    EXPECT_TRUE(fake.openDialogs.isEmpty());
    EXPECT_FALSE(exitScreenShown(fake));
}

TEST_F(Keyboard, EnterOnAnotherButtonPressesThatButton) {
    auto* open = child<QPushButton>(main, "cmdOpen");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Return);
    // Enter on a focused button other than Generate presses that button, which here opens the file
    // dialog.
    EXPECT_EQ(fake.openDialogs.size(), 1) << "Enter on Open opens a saved reading";
    EXPECT_TRUE(fake.messages.isEmpty()) << "and does not run Generate";

    auto* exit = child<QPushButton>(main, "cmdExit");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_TRUE(exitScreenShown(fake));
    // The exit screen schedules the main window's deletion; after the flush, the manager no longer
    // holds one.
    flushDeletes();
    EXPECT_EQ(windows.mainWindow(), nullptr);
}

TEST_F(Keyboard, AltOReachesGenerateThroughItsAccessKey) {
    // The press is animated, so the message arrives only after a delay; qWaitFor polls for up to
    // 1000 ms.
    QTest::keyClick(txtName(), Qt::Key_O, Qt::AltModifier);
    // An access key presses its button with a short visible press.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fake.messages.isEmpty(); }, 1000));
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});
    EXPECT_TRUE(txtName()->text().isEmpty());
}

TEST_F(Keyboard, OpenFromTheMenuAndTheButtonAskForTheSameFile) {
    action(main, "mnuPreviouslySavedStavemancy")->trigger();
    child<QPushButton>(main, "cmdOpen")->click();
    ASSERT_EQ(fake.openDialogs.size(), 2);
    // The menu command and the button must ask with the same title and filter.
    EXPECT_EQ(fake.openDialogs[0].title, fake.openDialogs[1].title);
    EXPECT_EQ(fake.openDialogs[0].filter, fake.openDialogs[1].filter);
    EXPECT_TRUE(main->isVisible()) << "a cancelled Open changes nothing";
    EXPECT_EQ(windows.readingWindow(), nullptr);
}

class Leaving : public MainWindowTest {};

TEST_F(Leaving, ExitFileExitAndTheCloseBoxAllLeadToTheExitScreen) {
    const std::pair<const char*, std::function<void(frmMain*)>> ways[] = {
        {"cmdExit", [](frmMain* w) { child<QPushButton>(w, "cmdExit")->click(); }},
        {"mnuExit", [](frmMain* w) { action(w, "mnuExit")->trigger(); }},
        {"close box", [](frmMain* w) { w->close(); }},
    };
    // Each way gets a fresh main window and a zeroed quit count, so one way's exit cannot count
    // for the next.
    for (const auto& [way, leave] : ways) {
        closeAllWindows();
        fake.quitCount = 0;
        main = windows.createMainWindow();
        main->show();
        leave(main);
        EXPECT_TRUE(exitScreenShown(fake)) << way;
        flushDeletes();
        EXPECT_EQ(windows.mainWindow(), nullptr) << way;
        // After the flush the QPointer has gone null, which means the window was deleted and not
        // only hidden.
        EXPECT_TRUE(main.isNull()) << way << ": the main window is gone";
        EXPECT_TRUE(fake.messages.isEmpty()) << way << ": no question is asked";
    }
}

} // namespace
