#include "ui/windows/windowmanager.h"

#include "ui/controls/mirroring.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/frmsave.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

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
    // Every window this program shows is mirrored under a right-to-left language.
    mirroring::install();
    // Ending the program closes the windows this manager knows.
    previousCloser_ = setWindowCloser([this] { return closeAll(); });
}

WindowManager::~WindowManager() {
    setWindowCloser(std::move(previousCloser_));
    // Deleting one window may take others with it, so each is held weakly.
    const QList<QPointer<QWidget>> owned{reading_, ahead_, exit_, main_};
    for (const QPointer<QWidget>& window : owned)
        delete window.data();
}

template <typename Window> Window* WindowManager::own(Window* window) {
    connect(window, &QObject::destroyed, this, [this, window] { letGo(window); });
    return window;
}

void WindowManager::letGo(const QObject* window) {
    if (main_ == window)
        main_ = nullptr;
    if (reading_ == window)
        reading_ = nullptr;
    if (ahead_ == window)
        ahead_ = nullptr;
    if (exit_ == window)
        exit_ = nullptr;
}

frmMain* WindowManager::createMainWindow(ReadingAhead ahead) {
    main_ = own(new frmMain(*this)); // deletes itself when closed
    if (ahead == ReadingAhead::Build)
        new AfterFirstPaint(main_, [this] { prepareReadingWindow(); });
    return main_;
}

void WindowManager::showReading(const SignProfile* profile) {
    if (!reading_)
        reading_ = ahead_ ? std::exchange(ahead_, nullptr) : own(new frmDisplay(*this));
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
    ahead_ = own(new frmDisplay(*this));
    // Showing it would otherwise first polish every control and make the window with the window
    // system (its properties and every icon size sent); made now, it stays unmapped until shown.
    ahead_->ensurePolished();
    ahead_->winId();
}

void WindowManager::backToMainWindow() {
    // The main window comes back before the reading goes, so the program is never windowless.
    // The reading is let go of at once: it is deleted only once control is back in the event
    // loop, and a Generate before then must build a new one.
    if (main_) {
        main_->show();
        main_->activateWindow();
    }
    if (frmDisplay* reading = std::exchange(reading_, nullptr))
        reading->close();
}

void WindowManager::runReportWindow(QWidget* over) {
    frmSave report(*this, over);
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
        exit_ = own(new frmExitScreen); // deletes itself when closed
    if (exit_->isVisible()) {
        exit_->raise();
    } else {
        style::centreOnScreen(exit_);
        exit_->show();
    }
    exit_->activateWindow();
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
    QList<QPointer<QWidget>> left{reading_, ahead_, exit_, main_};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            left.append(window);
    }
    for (const QPointer<QWidget>& window : left)
        delete window.data();
}

} // namespace orv
