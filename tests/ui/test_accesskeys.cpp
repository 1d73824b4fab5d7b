// In every language each access key is one control's alone: within a window (its menu bar
// titles and commands, its buttons, captions and frames) and within each menu. Alt and a key
// shared by two reaches only the first.

#include "uitestutil.h"

#include "platform/translation.h"
#include "support/languages.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <map>
#include <set>
#include <string>

using namespace uitest;

namespace {

// The access key of a caption, lower case; none when it has no single "&".
QString accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

// Every caption reached with Alt from one place, by what carries it.
using Scope = std::multimap<QString, QString>; // key -> caption

void add(Scope& scope, const QString& caption) {
    if (const QString key = accessKey(caption); !key.isEmpty())
        scope.emplace(key, caption);
}

// The window's own scope, and one per menu.
std::map<std::string, Scope> scopesOf(const QWidget* window, const std::string& name) {
    std::map<std::string, Scope> scopes;
    Scope& own = scopes[name];
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(own, button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            add(own, label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(own, group->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(own, tabs->tabText(i));
    }
    // The menu bar keeps Alt for a greyed command as for any other.
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        for (const QAction* action : bar->actions())
            add(own, action->text());
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        Scope& inMenu = scopes[name + " menu " + menu->objectName().toStdString()];
        for (const QAction* action : menu->actions())
            add(inMenu, action->text());
    }
    return scopes;
}

void expectUnique(const std::map<std::string, Scope>& scopes, const std::string& language) {
    for (const auto& [where, scope] : scopes) {
        for (auto it = scope.begin(); it != scope.end(); ++it) {
            const auto next = std::next(it);
            if (next != scope.end() && next->first == it->first) {
                ADD_FAILURE() << language << " " << where << ": \"" << it->second.toStdString()
                              << "\" and \"" << next->second.toStdString() << "\" share Alt+"
                              << it->first.toStdString();
            }
        }
    }
}

class AccessKeys : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_EQ(orv::installTranslations({QString::fromStdString(GetParam())}).toStdString(),
                  GetParam() == "en" ? "" : GetParam());
    }
    void TearDown() override {
        closeAllWindows();
        orv::installTranslations({});
    }
    FakePlatform fake;
    orv::WindowManager windows;
};

TEST_P(AccessKeys, AreOneControlsAloneInEveryWindowAndMenu) {
    const std::string language = GetParam();
    modStavemancy::reset();
    frmMain* main = windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
    main->show();
    std::set<std::string> scopes;
    const auto check = [&](const QWidget* window, const std::string& name) {
        const auto found = scopesOf(window, name);
        for (const auto& [where, scope] : found)
            scopes.insert(where);
        expectUnique(found, language);
    };
    check(main, "main window");
    main->txtName()->setText(QStringLiteral("Ann"));
    main->cmdStavemancy_Click();
    frmDisplay* reading = windows.readingWindow();
    ASSERT_NE(reading, nullptr);
    check(reading, "reading window");
    {
        frmSave report(windows, reading);
        report.show();
        check(&report, "report window");
    }
    {
        frmAbout about(reading);
        about.show();
        check(&about, "about box");
    }
    windows.showExitScreen();
    check(windows.exitScreen(), "exit screen");
    // Five windows, and the File and Help menus of the main and reading windows.
    for (const char* scope :
         {"main window", "main window menu mnuFile", "main window menu mnuHelp", "reading window",
          "reading window menu mnuFile", "reading window menu mnuHelp", "report window",
          "about box", "exit screen"})
        EXPECT_TRUE(scopes.contains(scope)) << scope;
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, ::testing::ValuesIn(testsupport::allLanguages()),
                         [](const auto& info) { return info.param; });

} // namespace
