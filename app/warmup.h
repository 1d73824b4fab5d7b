#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orv {

// Start-up work the main window needs before it can be drawn, done on a second core while the
// main thread connects to the display and builds the window:
// - reading the desktop's font configuration, the longest single step of start-up, which needs
//   nothing from the toolkit and so starts before the application object;
// - once that object exists, filling the toolkit's list of fonts and settling the program's
//   face;
// - waking the image format plugins, which the toolkit loads all together for the first image
//   it reads (the details frame is drawn from one);
// - on a third thread, from the start, connecting to the desktop's session bus, where the
//   toolkit's accessibility bridge talks over one (see warmup.cpp).
class StartupWarmup {
public:
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // The application object exists: the toolkit's share of the work may begin.
    void applicationReady();
    // Returns once text may be measured on the main thread.
    void waitForFonts();
    // Returns once all is done, or at once when the application object never came. Must be
    // called before the application object goes.
    void finish();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool applicationReady_ = false;
    bool abandoned_ = false;
    bool fontsReady_ = false;
    std::thread worker_;
    std::thread busWorker_;
};

} // namespace orv
