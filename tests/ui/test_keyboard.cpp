// The whole job by keyboard: one key on one focused control of one window, and what it does.

#include "uitestutil.h"

#include "ui/controls/linklabel.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QAbstractItemView>
#include <QTextEdit>

using namespace uitest;

namespace {

// The window a case runs in; modal ones are opened over the window that opens them.
enum class Window { Main, Reading, Report, About, Exit };

// Gives the object name each window is known by; it only labels the trace of a failing case and
// the default-button test's failures.
const char* nameOf(Window window) {
    switch (window) {
    case Window::Main:
        return "frmMain";
    case Window::Reading:
        return "frmDisplay";
    case Window::Report:
        return "frmSave";
    case Window::About:
        return "frmAbout";
    case Window::Exit:
        return "frmExitScreen";
    }
    return "";
}

// What a case sees once its key is pressed.
struct Scene {
    // The test's recording platform, which collects the messages, opened pages, file and print
    // dialogs and quit requests that a key causes.
    FakePlatform& fake;
    const orv::WindowManager& windows;
    // Guarded pointer: if a key destroys the window, this turns null, and open() then reports
    // false instead of touching a dead widget.
    QPointer<QWidget> window;
    // Filled in only when the window holds a QTextEdit, so that only the report cases compare with
    // it.
    QString textBefore; // the report box's text before the key
    // The first QTextEdit under the window, or null when it has none; only the Report cases call
    // it.
    const QTextEdit* report() const { return window->findChild<QTextEdit*>(); }
    bool open() const { return window && window->isVisible(); }
    // Reads the focus for the whole application rather than for one window, and gives an empty
    // string when no widget has focus.
    QString focus() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Each opened URL goes through pageKey in the order opened, so a check against a one-entry
    // list also proves that exactly one page was opened.
    QStringList pages() const {
        QStringList keys;
        for (const QUrl& url : fake.openedUrls)
            keys.append(pageKey(url));
        return keys;
    }
};

// One row of the table: which window, which control gets focus by object name, whether its popup
// is open, which key with which modifiers, and what must follow.
struct KeyCase {
    Window window;
    const char* focus;
    bool openList; // the focused list's popup is open when the key comes
    // Held as an int and cast to Qt::Key in press().
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* outcome;
    // May run inside the event loop of a modal window that the key opened; see the watch timer in
    // the test.
    std::function<void(const Scene&)> check;
};

// The message Generate shows when no name has been entered. Each case starts from a new, empty
// main window, so Generate there always ends with exactly this message.
const QString kNameMessage = QStringLiteral("Please Enter Your Name !");

const KeyCase kCases[] = {
    // An open list takes Escape to close itself; the window's cancel button stays out of it.
    {Window::Main,
     "cmbDate",
     true,
     Qt::Key_Escape,
     {},
     "closes the list alone",
     [](const Scene& s) {
         // No message shows that neither Generate nor any other button took the Escape meant for
         // the popup.
         EXPECT_TRUE(s.fake.messages.isEmpty());
         EXPECT_TRUE(s.open());
         // Once the popup closes, the list keeps the focus inside its window.
         EXPECT_EQ(s.window->focusWidget()->objectName(), QStringLiteral("cmbDate"));
     }},
    {Window::Main,
     "cmbMonth",
     true,
     Qt::Key_Escape,
     {},
     "closes the list alone",
     [](const Scene& s) {
         EXPECT_TRUE(s.fake.messages.isEmpty());
         EXPECT_TRUE(s.open());
     }},
    {Window::Main,
     "cmbYear",
     true,
     Qt::Key_Escape,
     {},
     "closes the list alone",
     [](const Scene& s) {
         EXPECT_TRUE(s.fake.messages.isEmpty());
         EXPECT_TRUE(s.open());
     }},
    // With the lists closed, Escape is Generate's again.
    {Window::Main,
     "cmbYear",
     false,
     Qt::Key_Escape,
     {},
     "runs Generate",
     [](const Scene& s) { EXPECT_EQ(s.fake.messageTexts(), QStringList{kNameMessage}); }},
    {Window::Main,
     "cmdStavemancy",
     false,
     Qt::Key_Return,
     {},
     "runs Generate",
     [](const Scene& s) { EXPECT_EQ(s.fake.messageTexts(), QStringList{kNameMessage}); }},
    {Window::Main, "cmdOpen", false, Qt::Key_Enter, Qt::KeypadModifier, "asks for a file",
     [](const Scene& s) {
         // A keypad Enter carries KeypadModifier. One Open dialog shows that cmdOpen acted, and no
         // message shows that Generate did not.
         EXPECT_EQ(s.fake.openDialogs.size(), 1);
         EXPECT_TRUE(s.fake.messages.isEmpty());
     }},
    {Window::Main,
     "cmdExit",
     false,
     Qt::Key_Return,
     {},
     "leaves for the exit screen",
     [](const Scene& s) {
         // exitScreenShown comes from the shared test helpers.
         EXPECT_TRUE(exitScreenShown(s.fake));
         EXPECT_TRUE(s.fake.messages.isEmpty());
     }},
    // Generate keeps its default look when the focus moves on from it.
    {Window::Main,
     "cmdStavemancy",
     false,
     Qt::Key_Tab,
     {},
     "moves on, Generate still default",
     [](const Scene& s) {
         // Tab moves focus to cmdOpen, the next control in tab order. Getting focus must not make
         // it the default button in place of cmdStavemancy.
         EXPECT_EQ(s.focus(), QStringLiteral("cmdOpen"));
         EXPECT_TRUE(child<QPushButton>(s.window, "cmdStavemancy")->isDefault());
         EXPECT_FALSE(child<QPushButton>(s.window, "cmdOpen")->isDefault());
     }},
    {Window::Main,
     "Label61",
     false,
     Qt::Key_Return,
     {},
     "follows the banner",
     [](const Scene& s) { EXPECT_EQ(s.pages(), QStringList{"home-page"}); }},
    {Window::Main,
     "lblFullBrand",
     false,
     Qt::Key_Space,
     {},
     "follows the offer",
     [](const Scene& s) {
         EXPECT_EQ(s.pages(), QStringList{"fully-branded"});
         // Space on a link label must only follow the link; Enter-like default handling would have
         // produced the name message.
         EXPECT_TRUE(s.fake.messages.isEmpty()) << "Space is not Generate";
     }},

    {Window::Reading,
     "cmdPrint",
     false,
     Qt::Key_Return,
     {},
     "opens the report",
     [](const Scene&) {
         // This runs from the watch timer while the report's modal loop is running, so the active
         // modal widget is the report itself.
         EXPECT_NE(qobject_cast<frmSave*>(QApplication::activeModalWidget()), nullptr);
     }},
    {Window::Reading,
     "cmdBack",
     false,
     Qt::Key_Return,
     {},
     "goes back to the main window",
     [](const Scene& s) {
         // Back hides the reading window. The ASSERT on the next line stops the check before a
         // null main window would be dereferenced.
         EXPECT_FALSE(s.open());
         ASSERT_NE(s.windows.mainWindow(), nullptr);
         EXPECT_TRUE(s.windows.mainWindow()->isVisible());
         EXPECT_FALSE(exitScreenShown(s.fake));
     }},
    {Window::Reading,
     "Label61",
     false,
     Qt::Key_Space,
     {},
     "follows the banner",
     [](const Scene& s) { EXPECT_EQ(s.pages(), QStringList{"home-page"}); }},

    {Window::Report,
     "cmdPrint",
     false,
     Qt::Key_Return,
     {},
     "asks for a printer",
     [](const Scene& s) {
         // One print dialog was asked for, and the report window stays open afterwards.
         EXPECT_EQ(s.fake.printDialogs.size(), 1);
         EXPECT_TRUE(s.open());
     }},
    {Window::Report,
     "cmdSave",
     false,
     Qt::Key_Return,
     {},
     "asks for a file name",
     [](const Scene& s) {
         // Only a save dialog may appear; Return on Save must not also reach Print.
         EXPECT_EQ(s.fake.saveDialogs.size(), 1);
         EXPECT_TRUE(s.fake.printDialogs.isEmpty());
     }},
    {Window::Report,
     "RTB",
     false,
     Qt::Key_Escape,
     {},
     "does nothing",
     [](const Scene& s) {
         // Escape inside the report box neither closes the window nor edits the text.
         EXPECT_TRUE(s.open());
         EXPECT_EQ(s.report()->toPlainText(), s.textBefore);
     }},
    {Window::Report,
     "cmdSave",
     false,
     Qt::Key_Escape,
     {},
     "does nothing",
     [](const Scene& s) { EXPECT_TRUE(s.open()); }},
    {Window::Report,
     "RTB",
     false,
     Qt::Key_Tab,
     {},
     "moves on to Print",
     [](const Scene& s) {
         // Plain Tab leaves the box, so it is not typed into the report.
         EXPECT_EQ(s.focus(), QStringLiteral("cmdPrint"));
         EXPECT_EQ(s.report()->toPlainText(), s.textBefore);
     }},
    {Window::Report, "RTB", false, Qt::Key_Backtab, Qt::ShiftModifier,
     "moves back to the last link",
     [](const Scene& s) {
         // Shift+Tab from the box goes back to Label8, the link before it in tab order.
         EXPECT_EQ(s.focus(), QStringLiteral("Label8"));
         EXPECT_EQ(s.report()->toPlainText(), s.textBefore);
     }},
    {Window::Report, "cmdSave", false, Qt::Key_Backtab, Qt::ShiftModifier, "moves back to Print",
     [](const Scene& s) { EXPECT_EQ(s.focus(), QStringLiteral("cmdPrint")); }},
    {Window::Report, "RTB", false, Qt::Key_Tab, Qt::ControlModifier, "types a tab",
     [](const Scene& s) {
         EXPECT_EQ(s.focus(), QStringLiteral("RTB"));
         // Ctrl+Tab types a real tab character. It lands before the old text, which shows the
         // cursor sits at the start of the box when focus arrives.
         EXPECT_EQ(s.report()->toPlainText(), QLatin1Char('\t') + s.textBefore);
     }},
    {Window::Report, "RTB", false, Qt::Key_Z, Qt::ControlModifier, "keeps the composed report",
     [](const Scene& s) {
         // With nothing typed, undo must not clear the report the program composed.
         EXPECT_EQ(s.report()->toPlainText(), s.textBefore);
         // Ensures the comparison above is not between two empty texts.
         EXPECT_FALSE(s.report()->toPlainText().isEmpty());
     }},
    {Window::Report,
     "Label1",
     false,
     Qt::Key_Return,
     {},
     "follows the link, stays open",
     [](const Scene& s) {
         // Return on the link opens its page, and the report stays open.
         EXPECT_EQ(s.pages(), QStringList{"home-page"});
         EXPECT_TRUE(s.open());
     }},

    {Window::About,
     "cmdOK",
     false,
     Qt::Key_Return,
     {},
     "closes the box",
     [](const Scene& s) { EXPECT_FALSE(s.open()); }},
    {Window::About,
     "Label5",
     false,
     Qt::Key_Return,
     {},
     "follows the link, not OK",
     [](const Scene& s) {
         // Return on the link must follow the link and must not press OK, the box's default
         // button.
         EXPECT_EQ(s.pages(), QStringList{"fully-branded"});
         EXPECT_TRUE(s.open());
     }},

    {Window::Exit,
     "cmdClose",
     false,
     Qt::Key_Return,
     {},
     "ends the program",
     [](const Scene& s) { EXPECT_EQ(s.fake.quitCount, 1); }},
    {Window::Exit,
     "cmdSubmit",
     false,
     Qt::Key_Return,
     {},
     "checks the form",
     [](const Scene& s) {
         // Submitting the fields as they came gives the e-mail message, and the program does not
         // quit.
         EXPECT_EQ(s.fake.messageTexts(),
                   QStringList{QStringLiteral("Please Enter Proper Email Address")});
         EXPECT_EQ(s.fake.quitCount, 0);
     }},
    {Window::Exit,
     "lblGoToHome",
     false,
     Qt::Key_Space,
     {},
     "follows the link",
     [](const Scene& s) { EXPECT_EQ(s.pages(), QStringList{"quillora"}); }},
};

// Builds on MainWindowTest, which supplies the main window, the window manager, the fake platform,
// and the enter and generate helpers used below.
class Keys : public MainWindowTest {
protected:
    // Shows the case's window, runs `inside` on it, and closes whatever modal window is left.
    void inWindow(Window window, const std::function<void(QWidget*)>& inside) {
        // The caller has already created and shown the main window.
        if (window == Window::Main)
            return inside(main);
        if (window == Window::Exit) {
            windows.showExitScreen();
            return inside(windows.exitScreen());
        }
        // Every other window hangs off a reading. The main window is filled in and Generate is run
        // to get the reading window.
        enter("ada", 10, 12, 1815);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr);
        if (window == Window::Reading)
            return inside(reading);
        bool ran = false;
        // Report and About are modal: the click below runs their event loop and returns only when
        // they close. So `inside` is queued with a zero timer to run inside that loop. Closing the
        // window afterwards lets the click return.
        QTimer::singleShot(0, [&] {
            ran = true;
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            inside(modal);
            if (modal && modal->isVisible())
                modal->close();
        });
        if (window == Window::Report)
            reading->cmdPrint_Click();
        else
            reading->mnuAbout_Click();
        // False means no modal window ever ran its loop, so the case checked nothing.
        EXPECT_TRUE(ran);
    }

    // Gives the named control focus the way Tab would, then sends the key. With openList set, it
    // first opens the control's popup and sends the key there.
    void press(QWidget* window, const KeyCase& c) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* target = child(window, c.focus);
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::TabFocusReason);
        // A control that refuses focus would make the case test some other widget.
        ASSERT_EQ(QApplication::focusWidget(), target) << c.focus << " takes no focus";
        if (c.openList) {
            auto* list = qobject_cast<QComboBox*>(target);
            ASSERT_NE(list, nullptr);
            // The popup opens asynchronously, so the code waits for its view to become visible
            // before sending the key.
            list->showPopup();
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            // The key goes to the popup's own window handle, so the popup sees Escape before the
            // window under it.
            QTest::keyClick(popup->windowHandle(), Qt::Key(c.key), c.modifiers);
            // Returns right after this: a popup case checks only that the list closed, and the
            // case's check runs after that.
            EXPECT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }))
                << "the list stays open";
            return;
        }
        // Sent to the window handle rather than the widget, so it reaches whichever widget holds
        // focus the way a real key press does, with shortcuts and default buttons taking part.
        QTest::keyClick(target->window()->windowHandle(), Qt::Key(c.key), c.modifiers);
    }
};

TEST_F(Keys, EachKeyOnEachFocusedControlDoesWhatItShould) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(std::string(nameOf(c.window)) + " " + c.focus + ": " + c.outcome);
        // Each case starts from nothing: windows are closed, every fake record is emptied, the
        // module state is reset and a fresh main window is shown. Without this, messages or pages
        // from one case would leak into the next one's checks.
        closeAllWindows();
        fake.messages.clear();
        fake.openedUrls.clear();
        fake.openDialogs.clear();
        fake.saveDialogs.clear();
        fake.printDialogs.clear();
        fake.quitCount = 0;
        modStavemancy::reset();
        main = windows.createMainWindow();
        main->show();
        inWindow(c.window, [&](QWidget* window) {
            ASSERT_NE(window, nullptr);
            // The report text is taken before the key, so that checks can prove it did not change.
            Scene scene{fake, windows, window, {}};
            if (const QTextEdit* report = scene.report())
                scene.textBefore = report->toPlainText();
            // A modal window the key opens is looked at, then closed, from inside its loop.
            bool checked = false;
            // If the key opens a modal window, keyClick blocks inside that window's loop. This 5
            // ms timer runs the check there once and then closes the window so press() can return.
            // The case's own window is skipped when it is itself modal.
            QTimer watch;
            watch.setInterval(5);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (checked || !modal || modal == window)
                    return;
                checked = true;
                c.check(scene);
                modal->close();
            });
            watch.start();
            press(window, c);
            watch.stop();
            // When no new modal window appeared, the check runs after the key instead.
            if (!checked)
                c.check(scene);
        });
    }
}

// Text typed at the start of the report can be undone. Extra Ctrl+Z presses must not take away the
// report the program composed, which is never on the undo stack.
TEST_F(Keys, UndoTakesBackWhatWasTypedAndNoMore) {
    inWindow(Window::Report, [](QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* box = child<QTextEdit>(window, "RTB");
        const QString composed = box->toPlainText();
        box->setFocus();
        // Types straight into the box, so the text goes in before the composed report.
        QTest::keyClicks(box, QStringLiteral("My note "));
        EXPECT_EQ(box->toPlainText(), QStringLiteral("My note ") + composed);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), composed);
        // Proves the composed text is not on the undo stack at all.
        EXPECT_FALSE(box->document()->isUndoAvailable());
    });
}

// Every key checked must both redo and, with nothing left to redo, change nothing at all. The
// fixed Ctrl+Y and Ctrl+Shift+Z are added to whatever this desktop binds.
TEST_F(Keys, RedoAnswersEveryDesktopsRedoKeys) {
    // This desktop's own redo keys, and the ones other desktops use.
    QList<QKeyCombination> keys = {
        QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)};
    // Only the first key of each of the platform's Redo sequences is taken. A binding that repeats
    // a fixed one simply runs its own round again.
    for (const QKeySequence& own : QKeySequence::keyBindings(QKeySequence::Redo))
        keys.append(own[0]);
    inWindow(Window::Report, [&](QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* box = child<QTextEdit>(window, "RTB");
        const QString composed = box->toPlainText();
        box->setFocus();
        // Each key gets its own round: type "Note ", undo, then redo. The second press checks that
        // the key does not type its letter when there is nothing to redo.
        for (const QKeyCombination key : keys) {
            const std::string name = QKeySequence(key).toString().toStdString();
            QTest::keyClicks(box, QStringLiteral("Note "));
            const QString typed = box->toPlainText();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            // If undo changed nothing, the redo check below would pass without proving anything.
            ASSERT_NE(box->toPlainText(), typed) << name << ": undo did nothing";
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            EXPECT_EQ(box->toPlainText(), typed) << name << " did not redo";
            // Nothing is left to redo: the key changes nothing, and types no letter either.
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            EXPECT_EQ(box->toPlainText(), typed) << name;
        }
        // All the typing went in before the composed report, which is still there at the end.
        EXPECT_TRUE(box->toPlainText().endsWith(composed));
    });
}

// Either flag counts, so a button that only becomes default when focused also shows up.
TEST_F(Keys, OnlyTheMainWindowAndTheAboutBoxHaveADefaultButton) {
    const std::pair<Window, const char*> defaults[] = {
        {Window::Main, "cmdStavemancy"}, {Window::Reading, nullptr}, {Window::Report, nullptr},
        {Window::About, "cmdOK"},        {Window::Exit, nullptr},
    };
    for (const auto& [window, expected] : defaults) {
        inWindow(window, [&](QWidget* shown) {
            ASSERT_NE(shown, nullptr);
            QStringList found;
            // findChildren searches recursively, so buttons inside group boxes are included too.
            for (const QPushButton* button : shown->findChildren<QPushButton*>())
                if (button->isDefault() || button->autoDefault())
                    found.append(button->objectName());
            EXPECT_EQ(found, expected ? QStringList{QString::fromLatin1(expected)} : QStringList{})
                << nameOf(window);
        });
        // The main window is rebuilt after each window, because inWindow expects a shown main
        // window to start from.
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
    }
}

} // namespace
