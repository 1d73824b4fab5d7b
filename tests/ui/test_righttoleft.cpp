// Under Arabic every window is the mirror image of its English self: each control stands as far
// from the right edge as it stands from the left in English, at the same height; menus, tabs and
// the report run from the right; the keyboard goes through the controls in the same order; the
// pictures are the same pictures, not flipped.

#include "uitestutil.h"

#include "engine/signprofile.h"
#include "platform/translation.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>
#include <map>
#include <string>

using namespace uitest;

namespace {

// What is checked of one window in one language.
struct Layout {
    QSize client;
    std::map<QString, QRect> places; // every named control, in the client's coordinates
    QStringList focusOrder;
    std::map<QString, QImage> pictures;
    QList<QRect> menuTitles; // the menu bar's entries, in order
    QList<QRect> tabs;
};

QString pathOf(const QWidget* w, const QWidget* top) {
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        path.prepend(p->objectName() + QLatin1Char('/'));
    return path;
}

Layout layoutOf(QWidget* window) {
    Layout layout;
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main ? main->centralWidget() : window;
    layout.client = client->size();
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (w->isWindow() || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(window))
            continue;
        layout.places[pathOf(w, client)] = QRect(w->mapTo(client, QPoint()), w->size());
        if (w->inherits("PictureBox"))
            layout.pictures[w->objectName()] = w->grab().toImage();
    }
    // The keyboard's way through the window, from its first control round to it again.
    QWidget* first = window->nextInFocusChain();
    for (QWidget* w = first; w; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window) && w->isEnabled())
            layout.focusOrder.append(pathOf(w, window));
        if (w->nextInFocusChain() == first || layout.focusOrder.size() > 200)
            break;
    }
    if (main) {
        for (QAction* action : main->menuBar()->actions())
            layout.menuTitles.append(main->menuBar()->actionGeometry(action));
    }
    if (auto* tabs = window->findChild<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            layout.tabs.append(tabs->tabRect(i));
    }
    return layout;
}

void expectMirrored(const Layout& english, const Layout& arabic, const std::string& window) {
    ASSERT_EQ(arabic.client, english.client) << window;
    const int width = english.client.width();
    for (const auto& [name, left] : english.places) {
        const auto found = arabic.places.find(name);
        ASSERT_NE(found, arabic.places.end()) << window << " has no " << name.toStdString();
        const QRect& right = found->second;
        // A control sized to its text is as wide as its words; its leading edge is what is laid
        // out, on the left in English and on the right in Arabic. A caption centred on its place
        // (the report window's banners) keeps its centre there instead.
        const bool edgeMirrored = width - (right.x() + right.width()) == left.x();
        const bool centreMirrored = std::abs((width - (right.x() + right.width() / 2.0)) -
                                             (left.x() + left.width() / 2.0)) <= 1.0;
        EXPECT_TRUE(edgeMirrored || centreMirrored)
            << window << " " << name.toStdString() << " English " << left.x() << " wide "
            << left.width() << ", Arabic " << right.x() << " wide " << right.width() << " of "
            << width;
        EXPECT_EQ(right.y(), left.y()) << window << " " << name.toStdString();
    }
    EXPECT_EQ(arabic.focusOrder, english.focusOrder) << window;
    for (const auto& [name, picture] : english.pictures)
        EXPECT_EQ(arabic.pictures.at(name), picture) << window << " " << name.toStdString();
    ASSERT_EQ(arabic.menuTitles.size(), english.menuTitles.size()) << window;
    for (qsizetype i = 1; i < arabic.menuTitles.size(); ++i) {
        EXPECT_LT(english.menuTitles[i - 1].x(), english.menuTitles[i].x()) << window;
        EXPECT_GT(arabic.menuTitles[i - 1].x(), arabic.menuTitles[i].x()) << window;
    }
    ASSERT_EQ(arabic.tabs.size(), english.tabs.size()) << window;
    for (qsizetype i = 0; i < arabic.tabs.size(); ++i)
        EXPECT_EQ(arabic.tabs[i].x(), width - english.tabs[i].right() - 1) << window;
}

// Every window, the reading on each tab, in one language.
std::map<std::string, Layout> layoutsIn(const QString& language, orv::WindowManager& windows) {
    orv::installTranslations({language});
    std::map<std::string, Layout> seen;
    modStavemancy::reset();
    frmMain* main = windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
    const bool rightToLeft = language == QStringLiteral("ar");
    forEveryWindow(windows, main, [&](const std::string& name, QWidget* window) {
        seen[name] = layoutOf(window);
        if (name != "report window")
            return;
        // Every line of the report runs from the right, the empty ones too.
        const auto* report = static_cast<frmSave*>(window);
        for (QTextBlock block = report->RTB->document()->begin(); block.isValid();
             block = block.next())
            EXPECT_EQ(block.textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
                << "report line " << block.blockNumber();
    });
    return seen;
}

TEST(RightToLeft, EveryWindowIsTheMirrorImageOfItsEnglishSelf) {
    FakePlatform fake;
    orv::WindowManager windows;
    const auto english = layoutsIn(QStringLiteral("en"), windows);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    const auto arabic = layoutsIn(QStringLiteral("ar"), windows);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(arabic.size(), english.size());
    ASSERT_EQ(english.size(), 6u);
    for (const auto& [window, layout] : english) {
        EXPECT_FALSE(layout.places.empty()) << window;
        expectMirrored(layout, arabic.at(window), window);
    }
    orv::installTranslations({});
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(RightToLeft, AValueThatChangesLengthKeepsItsRightEdge) {
    FakePlatform fake;
    orv::WindowManager windows;
    orv::installTranslations({QStringLiteral("ar")});
    modStavemancy::reset();
    frmMain* main = windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
    main->show();
    main->txtName()->setText(QStringLiteral("ANN"));
    main->cmdStavemancy_Click();
    frmDisplay* reading = windows.readingWindow();
    ASSERT_NE(reading, nullptr);
    auto* stone = child<QLabel>(reading, "lblCorrespondingRuneStone");
    const int rightEdge = stone->x() + stone->width();
    // Another reading into the same window, as a reading handed over while one is shown.
    reading->showProfile(*orv::profileForSign(QStringLiteral("Sagittarius")));
    EXPECT_EQ(stone->text(), QStringLiteral("Raidho"));
    EXPECT_EQ(stone->x() + stone->width(), rightEdge);
    closeAllWindows();
    orv::installTranslations({});
}

} // namespace
