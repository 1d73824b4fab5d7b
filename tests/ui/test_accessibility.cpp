// What a screen reader finds in every window: each control the keyboard stops on has a name of
// its own and the right role, and each link label is reached with Tab and followed by its press
// action.

#include "uitestutil.h"

#include "ui/controls/linklabel.h"
#include "ui/controls/picturebox.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace uitest;

namespace {

// The role each kind of control must report.
QAccessible::Role expectedRole(const QObject* control) {
    // The checks run in this order, so a class that matches more than one cast takes the first
    // role listed; any other focusable control must report NoRole.
    if (qobject_cast<const LinkLabel*>(control))
        return QAccessible::Link;
    if (qobject_cast<const QPushButton*>(control))
        return QAccessible::Button;
    if (qobject_cast<const QCheckBox*>(control))
        return QAccessible::CheckBox;
    if (qobject_cast<const QComboBox*>(control))
        return QAccessible::ComboBox;
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
        qobject_cast<const QPlainTextEdit*>(control))
        return QAccessible::EditableText;
    if (qobject_cast<const QTabBar*>(control))
        return QAccessible::PageTabList;
    if (qobject_cast<const QLabel*>(control)) // picture boxes and the icon
        return QAccessible::Graphic;
    return QAccessible::NoRole;
}

// One keyboard stop as the accessibility tree reports it: the widget, its spoken name and its
// role, collected by walk.
struct Found {
    QObject* control;
    QString name;
    QAccessible::Role role;
};

// What a screen reader calls a control.
QString spokenName(QAccessibleInterface* node) {
    return node->text(QAccessible::Name);
}

// Whether a control is on screen, or would be with its tab selected.
bool canBeShown(const QWidget* widget) {
    if (widget->isVisible())
        return true;
    // Climbs the parents until one sits directly in a QStackedWidget, which is a tab page. The
    // control counts as showable if it is visible relative to that page, so it is hidden only
    // because its tab is not current. With no such ancestor, a hidden control is not showable.
    for (const QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(page->parentWidget()))
            return widget->isVisibleTo(page);
    }
    return false;
}

// Every control in the window's accessibility tree that takes the keyboard focus itself and
// can be shown (on either tab).
void walk(QAccessibleInterface* node, QList<Found>& found) {
    if (!node)
        return;
    auto* widget = qobject_cast<QWidget*>(node->object());
    // Widgets with a focus proxy are skipped because the keyboard lands elsewhere. Nodes that are
    // not recorded are still descended into, so controls inside plain containers are found.
    if (node->state().focusable && widget && !widget->focusProxy() && canBeShown(widget))
        found.append({widget, spokenName(node), node->role()});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), found);
}

QList<Found> focusableControls(QWidget* window) {
    QList<Found> found;
    // Only the window's descendants are walked, never the window's own node.
    for (int i = 0; i < QAccessible::queryAccessibleInterface(window)->childCount(); ++i)
        walk(QAccessible::queryAccessibleInterface(window)->child(i), found);
    return found;
}

// The controls a keyboard user meets, by Tab from the focus until it comes round again.
QList<QWidget*> tabRound(QWidget* window, QWidget* from) {
    // The window must be active for the Tab key clicks to move focus inside it. The loop ends when
    // focus returns to a widget already met, when nothing has focus, or after 60 presses. For
    // example, stops A, B, C and then A again give [A, B, C].
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    from->setFocus(Qt::TabFocusReason);
    QList<QWidget*> met;
    for (int i = 0; i < 60; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now || met.contains(now))
            break;
        met.append(now);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    return met;
}

struct WindowCase {
    const char* window;
    // Names the issue asks for, by control.
    std::vector<std::pair<const char*, const char*>> names;
    // Each link label in sight and the page its press action opens.
    std::vector<std::pair<const char*, const char*>> links;
};

class Accessibility : public MainWindowTest {
protected:
    // Opens one window as the user would and hands it to `inside`; modal ones are closed after.
    void inWindow(const char* name, const std::function<void(QWidget*)>& inside) {
        // frmMain and frmExitScreen are handed over at once. Every other name needs a generated
        // reading first. Any name other than frmDisplay or frmSave opens the about box.
        const QString which = QString::fromLatin1(name);
        if (which == QStringLiteral("frmMain"))
            return inside(main);
        if (which == QStringLiteral("frmExitScreen")) {
            windows.showExitScreen();
            return inside(windows.exitScreen());
        }
        enter("ada", 10, 12, 1815);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr);
        if (which == QStringLiteral("frmDisplay"))
            return inside(reading);
        // The save and about windows are modal and block inside their click, so the check is
        // queued before the click and runs from within their event loop. It then closes the window
        // so the click can return. The QPointer covers a window that closed itself during inside,
        // and an ASSERT here ends only this lambda.
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            inside(modal);
            if (modal)
                modal->close();
        });
        if (which == QStringLiteral("frmSave"))
            reading->cmdPrint_Click();
        else
            reading->mnuAbout_Click();
    }

    void checkWindow(QWidget* window, const WindowCase& c) {
        // Every stop must have a non-blank name that no other stop in the same window uses, and
        // the role that expectedRole gives for its class.
        const QList<Found> found = focusableControls(window);
        ASSERT_FALSE(found.isEmpty());
        QSet<QString> names;
        QSet<QObject*> inTree;
        for (const Found& f : found) {
            // Labels failures as "objectName (ClassName)" so that unnamed or same-named controls
            // can still be told apart.
            const QString control = f.control->objectName() + QStringLiteral(" (") +
                                    QString::fromLatin1(f.control->metaObject()->className()) +
                                    QLatin1Char(')');
            inTree.insert(f.control);
            EXPECT_FALSE(f.name.trimmed().isEmpty()) << control.toStdString() << " has no name";
            EXPECT_FALSE(names.contains(f.name))
                << control.toStdString() << " shares its name " << f.name.toStdString();
            names.insert(f.name);
            EXPECT_EQ(f.role, expectedRole(f.control))
                << control.toStdString() << " reports role " << int(f.role);
        }
        // Nothing the keyboard reaches is missing from the tree.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // The reverse check: each enabled widget that takes Tab focus, belongs to this window
            // rather than a child window, and could be shown must have been found by the tree
            // walk; otherwise a keyboard user could reach a control the screen reader never lists.
            if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && !w->focusProxy() &&
                !w->isWindow() && w->window() == window && canBeShown(w)) {
                EXPECT_TRUE(inTree.contains(w)) << w->objectName().toStdString();
            }
        }
        // Both the interface's name and the widget's accessibleName property are compared, since
        // either may be what a desktop reads.
        for (const auto& [control, name] : c.names) {
            QAccessibleInterface* node =
                QAccessible::queryAccessibleInterface(child(window, control));
            ASSERT_NE(node, nullptr) << control;
            EXPECT_EQ(spokenName(node), QString::fromUtf8(name)) << control;
            EXPECT_EQ(child(window, control)->accessibleName(), QString::fromUtf8(name))
                << control << ", for desktops that take the name from the control";
        }

        // The Tab round starts from wherever the window's focus already is, so the links are
        // expected to be reachable from the window's starting state.
        const QList<QWidget*> round = tabRound(window, window->focusWidget());
        for (const auto& [control, page] : c.links) {
            auto* link = child<LinkLabel>(window, control);
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(round.contains(link)) << control << " is not reached with Tab";
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(link);
            ASSERT_NE(node->actionInterface(), nullptr) << control;
            EXPECT_TRUE(node->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
                << control;
            // A link's spoken name must equal its visible text. The record is cleared first so
            // that earlier opens do not count, and the press must then open exactly one address
            // whose pageKey matches. The wait allows up to 1000 ms for the open to arrive.
            EXPECT_EQ(node->text(QAccessible::Name), link->text()) << control;
            fake.openedUrls.clear();
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(QTest::qWaitFor([this] { return !fake.openedUrls.isEmpty(); }, 1000));
            ASSERT_EQ(fake.openedUrls.size(), 1) << control;
            EXPECT_EQ(pageKey(fake.openedUrls[0]), QString::fromLatin1(page)) << control;
        }
        // The links come after every other control the keyboard stops on.
        bool linkMet = false;
        for (QWidget* w : round) {
            const bool isLink = qobject_cast<LinkLabel*>(w) != nullptr;
            EXPECT_FALSE(linkMet && !isLink) << w->objectName().toStdString() << " after a link";
            linkMet = linkMet || isLink;
        }
    }
};

TEST_F(Accessibility, EveryWindowNamesItsControlsAndItsLinksWork) {
    const WindowCase cases[] = {
        {"frmMain",
         {{"txtName", "Your name"},
          {"cmbDate", "Day of birth"},
          {"cmbMonth", "Month of birth"},
          {"cmbYear", "Year of birth"}},
         {{"Label61", "home-page"}, {"lblFullBrand", "fully-branded"}}},
        {"frmDisplay", {}, {{"Label61", "home-page"}, {"lblFullBrand", "fully-branded"}}},
        {"frmSave",
         {{"RTB", "Reading report"}},
         {{"Label14", "home-page"}, {"Label1", "home-page"}, {"Label8", "fully-branded"}}},
        {"frmAbout", {}, {{"lblHomePage", "home-page"}, {"Label5", "fully-branded"}}},
        {"frmExitScreen",
         {{"txtName", "Your name"},
          {"txtEmail", "Your email address"},
          {"txtFriendName", "Friend's name"},
          {"txtFriendEmail", "Friend's email address"},
          {"txtMessage", "Your message"}},
         {{"lblGoToHome", "quillora"}}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.window);
        // Each case starts from a fresh main window, so state left by the previous window's check
        // cannot leak into the next.
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        // An ASSERT inside the lambda ends only that lambda, so a failed case still lets the loop
        // go on to the next window.
        inWindow(c.window, [&](QWidget* window) {
            ASSERT_NE(window, nullptr);
            checkWindow(window, c);
        });
    }
}

TEST_F(Accessibility, TheHeadingLinkOfThePlanetTabIsReachedWhenItsTabIsShown) {
    inWindow("frmDisplay", [&](QWidget* reading) {
        // Selecting the second tab shows Label19, so it must then be a Tab stop, reached from
        // cmdBack, and announced as a link that opens the co-brand page.
        child<QTabWidget>(reading, "SSTab1")->setCurrentIndex(1);
        auto* heading = child<LinkLabel>(reading, "Label19");
        EXPECT_TRUE(tabRound(reading, child(reading, "cmdBack")).contains(heading));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(heading);
        EXPECT_EQ(node->role(), QAccessible::Link);
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !fake.openedUrls.isEmpty(); }, 1000));
        ASSERT_EQ(fake.openedUrls.size(), 1);
        EXPECT_EQ(pageKey(fake.openedUrls[0]), QStringLiteral("co-brand"));
    });
}

TEST_F(Accessibility, OnlyTheOfferInSightIsReachedOrAnnounced) {
    // bringOfferForward decides which offer lies in front. In each pass, the front offer must be a
    // Tab stop and not marked invisible, and the hidden offer must be neither.
    for (const bool coBrand : {true, false}) {
        main->bringOfferForward(coBrand);
        auto* front = child<LinkLabel>(main, coBrand ? "lblCobrand" : "lblFullBrand");
        auto* behind = child<LinkLabel>(main, coBrand ? "lblFullBrand" : "lblCobrand");
        const QList<QWidget*> round = tabRound(main, txtName());
        EXPECT_TRUE(round.contains(front)) << coBrand;
        EXPECT_FALSE(round.contains(behind)) << coBrand;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(front)->state().invisible);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(behind)->state().invisible);
    }
}

TEST_F(Accessibility, DateListsAreNamedForWhatTheyAskWithTheEntryAsTheirValue) {
    const struct {
        const char* list;
        const char* name;
        int index;
        const char* entry;
    } cases[] = {{"cmbDate", "Day of birth", 30, "31"},
                 {"cmbMonth", "Month of birth", 7, "August"},
                 {"cmbYear", "Year of birth", 80, "1980"}};
    for (const auto& c : cases) {
        QComboBox* combo = list(c.list);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(combo);
        ASSERT_NE(node, nullptr) << c.list;
        EXPECT_EQ(node->role(), QAccessible::ComboBox) << c.list;
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(c.name)) << c.list;
        // The name stays fixed while the value follows the selection, so a screen reader says what
        // the list asks for separately from the answer chosen.
        EXPECT_EQ(node->text(QAccessible::Value), combo->currentText()) << c.list;
        combo->setCurrentIndex(c.index);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(c.name)) << c.list;
        EXPECT_EQ(node->text(QAccessible::Value), QString::fromLatin1(c.entry)) << c.list;
        // The screen reader can open the list, and then finds its entries inside it.
        ASSERT_NE(node->actionInterface(), nullptr) << c.list;
        // Opening the list through its show-menu action must expose exactly one child, the popup's
        // view, at index 0. The popup is hidden again before the next case.
        node->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(combo->view()->isVisible()) << c.list;
        ASSERT_EQ(node->childCount(), 1) << c.list;
        EXPECT_EQ(node->child(0)->object(), combo->view()) << c.list;
        EXPECT_EQ(node->indexOfChild(node->child(0)), 0) << c.list;
        combo->hidePopup();
    }
}

TEST_F(Accessibility, TheExitScreenIsAnnouncedAsAWindow) {
    windows.showExitScreen();
    QWidget* exitScreen = windows.exitScreen();
    ASSERT_NE(exitScreen, nullptr);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(exitScreen);
    ASSERT_NE(node, nullptr);
    // Either a window or a dialog role is accepted. The spoken name must be the window title.
    EXPECT_TRUE(node->role() == QAccessible::Window || node->role() == QAccessible::Dialog)
        << "role " << int(node->role());
    EXPECT_EQ(node->text(QAccessible::Name), exitScreen->windowTitle());
}

// A picture told by what it shows, through its description and its image, whose size and place
// are the picture's own.
void expectDescribed(QLabel* label, const QString& description) {
    // A picture must be a graphic with a non-empty name, and the same description must be given
    // both through the text and through the image interface.
    ASSERT_NE(label, nullptr);
    const std::string where = label->objectName().toStdString();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(node, nullptr) << where;
    EXPECT_EQ(node->role(), QAccessible::Graphic) << where;
    EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << where;
    EXPECT_EQ(node->text(QAccessible::Description), description) << where;
    QAccessibleImageInterface* image = node->imageInterface();
    ASSERT_NE(image, nullptr) << where;
    EXPECT_EQ(image->imageDescription(), description) << where;
    // The image size is the pixmap's device-independent size, so a 200x200 pixmap with a device
    // pixel ratio of 2 must report 100x100.
    EXPECT_EQ(image->imageSize(), label->pixmap().deviceIndependentSize().toSize()) << where;
    // The image rectangle, in global coordinates, must lie inside the label's own rectangle.
    EXPECT_TRUE(QRect(label->mapToGlobal(QPoint()), label->size())
                    .contains(QRect(image->imagePosition(), image->imageSize())))
        << where;
}

TEST_F(Accessibility, EveryPictureDescribesWhatItShows) {
    enter("ada", 10, 12, 1815); // Sagittarius
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    const struct {
        const char* picture;
        const char* nameField;
        const char* kind;
    } pictures[] = {{"picStone", "lblCorrespondingRuneStone", "rune stone"},
                    {"picTarotCard", "lblTarotCard", "tarot card"},
                    {"picStonewithplanet", "lblStoneWithPlanet", "rune stone"},
                    {"picTarotCardWithPlanet", "lblTarotCardWithPlant", "tarot card"}};
    for (const auto& p : pictures) {
        const QString shown = child<QLabel>(reading, p.nameField)->text();
        ASSERT_FALSE(shown.isEmpty()) << p.nameField;
        // The expected text joins the kind with the text of the field beside the picture. A rune
        // stone field showing X gives "A picture of the rune stone X", so the description follows
        // whatever the reading produced.
        expectDescribed(
            child<QLabel>(reading, p.picture),
            QStringLiteral("A picture of the %1 %2").arg(QString::fromLatin1(p.kind), shown));
    }
    const QString icon =
        QStringLiteral("The program's icon: a rune stone in front of a tarot card");
    whileModal([&] { reading->mnuAbout_Click(); },
               [&](QWidget* about) {
                   expectDescribed(child<QLabel>(about, "picIcon"), icon);
                   about->close();
               });
    windows.showExitScreen();
    ASSERT_NE(windows.exitScreen(), nullptr);
    expectDescribed(child<QLabel>(windows.exitScreen(), "picExitScreenIcon"), icon);
}

// The structure a screen reader moves through: the reading's section titles are headings, the
// tab control is the named pane of its tab and no stop of its own (its strip is), the about box's
// rule is a separator, and the exit screen's message field, never seen, is not told as shown.
TEST_F(Accessibility, SectionsAreHeadingsAndNothingUnseenOrUnnamedIsAnnounced) {
    enter("ada", 10, 12, 1915);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    // Each section title must be a heading whose name is its shown text.
    for (const char* title : {"Label13", "Label17", "Label20", "Label21"}) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child(reading, title));
        ASSERT_NE(node, nullptr) << title;
        EXPECT_EQ(node->role(), QAccessible::Heading) << title;
        EXPECT_EQ(node->text(QAccessible::Name), child<QLabel>(reading, title)->text()) << title;
    }
    // Ordinary labels must not be headings, so that only the section titles above count as
    // headings.
    for (const char* field : {"Label3", "lblCorrespondingRuneStone"})
        EXPECT_NE(QAccessible::queryAccessibleInterface(child(reading, field))->role(),
                  QAccessible::Heading)
            << field;
    auto* tabs = child<QTabWidget>(reading, "SSTab1");
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(tabs);
    // On both tabs the tab widget itself takes no keyboard stop, and its name is the current tab's
    // text with the '&' mnemonic markers stripped, so "&Planet" is read as "Planet".
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        EXPECT_FALSE(pane->state().focusable) << tab;
        EXPECT_EQ(pane->text(QAccessible::Name), tabs->tabText(tab).remove(QLatin1Char('&')))
            << tab;
    }

    whileModal([&] { reading->mnuAbout_Click(); },
               [&](QWidget* about) {
                   QAccessibleInterface* rule =
                       QAccessible::queryAccessibleInterface(child(about, "Line2"));
                   EXPECT_EQ(rule->role(), QAccessible::Separator);
                   about->close();
               });

    windows.showExitScreen();
    QWidget* message = child(windows.exitScreen(), "txtMessage");
    ASSERT_NE(message, nullptr);
    // The message field exists but is never shown, so it must be reported as invisible rather than
    // announced.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(message)->state().invisible);
}

} // namespace
