#include "ui/windowmanager.h"

#include "platform/modhelp.h"
#include "ui/frmabout.h"
#include "ui/frmdisplay.h"
#include "ui/frmexitscreen.h"
#include "ui/frmmain.h"
#include "ui/frmsave.h"
#include "ui/windowstyle.h"

#include <QApplication>
#include <QEvent>
#include <QList>

#include <functional>
#include <utility>

namespace orv {
namespace {

// Calls `then` once `window` has first been drawn, from the event loop, so that drawing reaches
// the screen first.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

WindowManager::WindowManager() {
    // Ending the program closes the windows this manager knows.
    setWindowCloser([this] { return closeAll(); });
}

WindowManager& windows() {
    static WindowManager manager;
    return manager;
}

frmMain* WindowManager::mainWindow() const {
    return main_;
}

frmDisplay* WindowManager::readingWindow() const {
    return reading_;
}

frmSave* WindowManager::reportWindow() const {
    return report_;
}

frmExitScreen* WindowManager::exitScreen() const {
    return exit_;
}

void WindowManager::track(frmMain* window) {
    main_ = window;
}

void WindowManager::track(frmDisplay* window) {
    reading_ = window;
}

void WindowManager::track(frmSave* window) {
    report_ = window;
}

void WindowManager::track(frmExitScreen* window) {
    exit_ = window;
}

frmMain* WindowManager::createMainWindow() {
    auto* main = new frmMain; // announces itself; deletes itself when closed
    new AfterFirstPaint(main, [this] { prepareReadingWindow(); });
    return main;
}

void WindowManager::showReading(const SignProfile* profile) {
    // The pictures decode on another core while the window is built: they were a quarter of
    // the work between Generate and the reading on screen. The main window's screen is the
    // one the reading window opens on.
    if (profile)
        frmDisplay::preparePictures(*profile,
                                    main_ ? main_->devicePixelRatioF() : qApp->devicePixelRatio());
    if (!reading_ && ahead_)
        reading_ = std::exchange(ahead_, nullptr);
    if (!reading_)
        new frmDisplay; // announces itself; deletes itself when closed
    frmDisplay* reading = reading_;
    if (profile)
        reading->showProfile(*profile);
    if (main_)
        main_->hide();
    reading->show();
}

void WindowManager::prepareReadingWindow() {
    if (reading_ || ahead_ || closingAll_)
        return;
    // It announces itself as it is built, but is not loaded until Generate takes it.
    ahead_ = new frmDisplay;
    reading_ = nullptr;
    // Showing it would otherwise first polish every control and make the window with the window
    // system (its properties and every icon size sent); made now, it stays unmapped until shown.
    ahead_->ensurePolished();
    ahead_->winId();
}

void WindowManager::showMainWindow() {
    if (!main_)
        return;
    main_->show();
    main_->activateWindow();
}

void WindowManager::runReportWindow(QWidget* over) {
    frmSave report(over);
    report.exec();
}

void WindowManager::runAboutBox(QWidget* over) {
    frmAbout about(over);
    about.exec();
}

void WindowManager::showExitScreen() {
    if (closingAll_)
        return;
    if (!exit_)
        new frmExitScreen; // announces itself; deletes itself when closed
    frmExitScreen* screen = exit_;
    if (screen->isVisible()) {
        screen->raise();
    } else {
        style::centreOnScreen(screen);
        screen->show();
    }
    screen->activateWindow();
}

bool WindowManager::closeAll() {
    if (closingAll_)
        return false;
    closingAll_ = true;
    // Every loaded window goes, in the desktop's order, hidden ones and any not made here
    // included. Closing one may delete others, so each is held weakly and skipped once gone.
    QList<QPointer<QWidget>> loaded;
    for (QWidget* window : QApplication::topLevelWidgets())
        loaded.append(window);
    for (const QPointer<QWidget>& window : loaded) {
        if (window)
            window->close();
    }
    closingAll_ = false;
    return true;
}

void WindowManager::deleteAll() {
    // Hidden windows included, and any other top-level window left over. The report window is
    // not among them: it lives on the stack of its command.
    QList<QPointer<QWidget>> left{reading_.data(), exit_.data(), main_.data()};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            left.append(window);
    }
    for (const QPointer<QWidget>& window : left)
        delete window.data();
}

void WindowManager::forget(const QWidget* window) {
    if (main_ == window)
        main_ = nullptr;
    if (reading_ == window)
        reading_ = nullptr;
    if (report_ == window)
        report_ = nullptr;
    if (exit_ == window)
        exit_ = nullptr;
}

} // namespace orv
