// How long the windows take under the offscreen platform: Generate from the click to the reading
// window on screen and drawn, against an empty window of the same size shown and drawn the same
// way; and building and showing the main window.
//
// The first Generate of a run is timed on its own before the repeated ones: it is the one that
// decodes the pictures and meets the fonts' first use, and the one a user waits for.

#include "engine/modstavemancy.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

void processEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The reading window's size, learnt from the first Generate, for the empty window to take.
QSize g_readingSize;

// Every Generate here builds its reading window: none is built ahead.
frmMain* newMainWindow(orv::WindowManager& windows) {
    return windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
}

frmMain* mainWindowFilledIn(orv::WindowManager& windows) {
    auto* main = newMainWindow(windows);
    main->show();
    main->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    main->findChild<QComboBox*>(QStringLiteral("cmbDate"))->setCurrentIndex(4);
    main->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(3);
    processEvents();
    return main;
}

// The click, the reading window built, filled, shown and drawn.
frmDisplay* generate(const orv::WindowManager& windows, QPushButton* button) {
    button->click();
    frmDisplay* reading = windows.readingWindow();
    reading->repaint();
    processEvents();
    return reading;
}

void closeReading(frmDisplay* reading) {
    reading->cmdBack_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processEvents();
}

// The floor for Generate: any window of that size, shown and drawn the same way.
QWidget* showEmptyWindow() {
    auto* window = new QWidget;
    window->setFixedSize(g_readingSize);
    window->show();
    window->repaint();
    processEvents();
    return window;
}

// This thread's CPU time in ms: steadier than the wall clock on a machine shared with others.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct FirstTimes {
    double generate = 0;
    double generateCpu = 0;
    double empty = 0;
    double emptyCpu = 0;
};

FirstTimes timeFirstOfRun() {
    FirstTimes times;
    orv::WindowManager windows;
    frmMain* main = mainWindowFilledIn(windows);
    auto* button = main->findChild<QPushButton*>(QStringLiteral("cmdStavemancy"));
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuMilliseconds();
    frmDisplay* reading = generate(windows, button);
    times.generate = double(timer.nsecsElapsed()) / 1e6;
    times.generateCpu = cpuMilliseconds() - cpu;
    g_readingSize = reading->size();
    closeReading(reading);
    delete main;

    timer.restart();
    cpu = cpuMilliseconds();
    QWidget* window = showEmptyWindow();
    times.empty = double(timer.nsecsElapsed()) / 1e6;
    times.emptyCpu = cpuMilliseconds() - cpu;
    delete window;
    processEvents();
    return times;
}

void BM_Generate(benchmark::State& state) {
    orv::WindowManager windows;
    frmMain* main = mainWindowFilledIn(windows);
    auto* button = main->findChild<QPushButton*>(QStringLiteral("cmdStavemancy"));
    for (auto _ : state) {
        frmDisplay* reading = generate(windows, button);
        benchmark::DoNotOptimize(reading->isVisible());
        state.PauseTiming();
        closeReading(reading);
        state.ResumeTiming();
    }
    delete main;
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

void BM_EmptyWindowOfReadingSize(benchmark::State& state) {
    for (auto _ : state) {
        QWidget* window = showEmptyWindow();
        benchmark::DoNotOptimize(window->isVisible());
        state.PauseTiming();
        delete window;
        processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyWindowOfReadingSize)->Unit(benchmark::kMillisecond);

// Start-up's share: the main window built, filled, shown and painted.
void BM_ShowMainWindow(benchmark::State& state) {
    orv::WindowManager windows;
    for (auto _ : state) {
        auto* main = newMainWindow(windows);
        main->show();
        main->repaint();
        processEvents();
        benchmark::DoNotOptimize(main->isVisible());

        state.PauseTiming();
        delete main;
        processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowMainWindow)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each wall time, so the ratio can follow the table.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/dejavu");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const FirstTimes first = timeFirstOfRun();
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("first Generate of the run, click to the reading window drawn: %.2f ms (%.2f ms "
                "CPU); an empty %dx%d window shown and drawn: %.2f ms (%.2f ms CPU); target: one "
                "60 Hz frame, 16.7 ms\n",
                first.generate, first.generateCpu, g_readingSize.width(), g_readingSize.height(),
                first.empty, first.emptyCpu);
    const auto generate = reporter.milliseconds.find("BM_Generate");
    const auto empty = reporter.milliseconds.find("BM_EmptyWindowOfReadingSize");
    if (generate != reporter.milliseconds.end() && empty != reporter.milliseconds.end() &&
        empty->second > 0)
        std::printf("repeated Generate: %.2f ms, %.1f times the empty window (%.2f ms)\n",
                    generate->second, generate->second / empty->second, empty->second);
    benchmark::Shutdown();
    modStavemancy::reset();
    return 0;
}
