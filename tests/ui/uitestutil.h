#pragma once

// Shared helpers for the window tests: a fresh main window per test, reaching controls by name,
// running a modal window from a timer, and leaving no window behind.

#include "engine/modstavemancy.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/windowmanager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace uitest {

template <typename T = QWidget> T* child(const QObject* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// Where a control must sit: a rect with an empty size means sized to its text, so only its
// corner is fixed and it must be at least as wide as its text.
struct Place {
    const char* name;
    QRect rect;
};

inline void expectPlaces(const QWidget* window, std::span<const Place> places) {
    for (const Place& p : places) {
        QWidget* w = child(window, p.name);
        if (!w)
            continue;
        if (p.rect.size().isValid()) {
            EXPECT_EQ(w->geometry(), p.rect) << p.name;
        } else {
            EXPECT_EQ(w->pos(), p.rect.topLeft()) << p.name;
            EXPECT_GE(w->width(), w->sizeHint().width()) << p.name << " is not sized to its text";
        }
    }
}

// A menu's or menu bar's captions in order, "-" for a separator.
inline QStringList menuTexts(const QWidget* holder) {
    QStringList list;
    for (const QAction* a : holder->actions())
        list.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

inline QAction* action(const QObject* window, const char* name) {
    return child<QAction>(window, name);
}

// The page key of an address the program opened, or "" when it is not one of the maker's pages.
inline QString pageKey(const QUrl& url) {
    if (url.scheme() != QStringLiteral("https") ||
        url.host() != QStringLiteral("www.kestraorvalin.com"))
        return {};
    return QUrlQuery(url).queryItemValue(QStringLiteral("page"));
}

inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Deletes every window still open and checks nothing is left on screen.
inline void closeAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    flushDeletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
}

// The reading window the window manager builds ahead once the main window is first drawn,
// waited for; nullptr when none came.
inline frmDisplay* readingBuiltAhead() {
    frmDisplay* found = nullptr;
    // The wait's own answer is whether one was found, which the caller checks.
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* reading = qobject_cast<frmDisplay*>(w))
                found = reading;
        }
        return found != nullptr;
    });
    return found;
}

// Shows every window a user can meet, one after the other, and hands each to `look` while it is
// up: the main window, the reading window on each tab (Ann, born 5 April 1980), the report
// window, the about box and the exit screen; closes them all afterwards.
inline void
forEveryWindow(orv::WindowManager& windows, frmMain* main,
               const std::function<void(const std::string& name, QWidget* window)>& look) {
    main->show();
    look("main window", main);
    main->txtName()->setText(QStringLiteral("Ann"));
    main->cmbDate()->setCurrentIndex(4);
    main->cmbMonth()->setCurrentIndex(3);
    main->cmbYear()->setCurrentIndex(80);
    main->cmdStavemancy_Click();
    frmDisplay* reading = windows.readingWindow();
    EXPECT_NE(reading, nullptr);
    if (!reading)
        return;
    auto* tabs = reading->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        look("reading window tab " + std::to_string(tab), reading);
    }
    {
        frmSave report(windows, reading);
        report.show();
        look("report window", &report);
    }
    {
        frmAbout about(reading);
        about.show();
        look("about box", &about);
    }
    windows.showExitScreen();
    look("exit screen", windows.exitScreen());
    closeAllWindows();
}

// Whether the way out of the program was taken: the exit screen is up, or (before it exists)
// the program was told to end.
inline bool exitScreenShown(const FakePlatform& fake) {
    if (fake.quitCount > 0)
        return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QStringLiteral("frmExitScreen"))
            return true;
    return false;
}

// Runs `open`, which shows a modal window and waits; `inside` gets that window while it is up.
// Whatever `inside` leaves open is closed so a failing test cannot hang.
inline void whileModal(const std::function<void()>& open,
                       const std::function<void(QWidget* modal)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        QWidget* modal = QApplication::activeModalWidget();
        EXPECT_NE(modal, nullptr) << "no modal window came up";
        if (!modal)
            return;
        QPointer<QWidget> guard(modal);
        inside(modal);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "modal window still open";
            guard->close();
            guard->hide();
        }
    });
    open();
    EXPECT_TRUE(ran) << "nothing was shown modally";
}

// A main window fresh from start-up, shown and active, with the stand-in desktop and a window
// manager of its own.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        modStavemancy::reset();
        main = windows.createMainWindow();
        main->show();
        activate(main);
    }
    void TearDown() override { closeAllWindows(); }

    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QLineEdit* txtName() const { return child<QLineEdit>(main, "txtName"); }
    QComboBox* list(const char* name) const { return child<QComboBox>(main, name); }

    // Types a name and picks a date the way a user does; month is 1-based.
    void enter(const char* name, int day, int month, int year) {
        txtName()->clear();
        QTest::keyClicks(txtName(), QString::fromLatin1(name));
        // Each day and year carries its number in Western digits, whatever digits it shows.
        list("cmbDate")->setCurrentIndex(list("cmbDate")->findData(QString::number(day)));
        list("cmbMonth")->setCurrentIndex(month - 1);
        list("cmbYear")->setCurrentIndex(list("cmbYear")->findData(QString::number(year)));
    }

    frmDisplay* generate() {
        child<QPushButton>(main, "cmdStavemancy")->click();
        return windows.readingWindow();
    }

    FakePlatform fake;
    orv::WindowManager windows;
    QPointer<frmMain> main;
};

} // namespace uitest
