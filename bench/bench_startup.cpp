// Start-up to the main window on screen, beside a bare Qt window shown the same way, so the
// program's own share of the wait can be told from the toolkit's.
#include "app/singleinstance.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The desktop as start-up meets it on an ordinary day: no reminder due, nothing to answer.
class QuietPlatform final : public orv::Platform {
public:
    // Holds the settings file. The folder is removed when the platform is destroyed at the end of
    // main.
    QTemporaryDir dir;

    // Every question start-up might ask is answered No, and no dialog is shown.
    orv::MessageAnswer showMessage(QWidget*, const QString&, orv::MessageIcon, orv::MessageButtons,
                                   const QString&) override {
        return orv::MessageAnswer::No;
    }
    // Reports success without opening anything.
    bool openUrl(const QUrl&) override { return true; }
    QString getOpenFileName(QWidget*, const orv::FileDialogOptions&) override { return {}; }
    QString getSaveFileName(QWidget*, const orv::FileDialogOptions&) override { return {}; }
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget*, const QString&, bool) override {
        return nullptr;
    }
    QDate currentDate() override { return QDate::currentDate(); }
    // Always the lowest value, so every run takes the same path.
    int randomBetween(int lowest, int) override { return lowest; }
    // A file in the temporary folder, so start-up here never reads the user's own settings.
    std::unique_ptr<QSettings> settings() override {
        return std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                           QSettings::IniFormat);
    }
    void quit() override {}
};

// Set in main before any benchmark runs; the start-up benchmark takes its folder from it.
QuietPlatform* g_platform = nullptr;

void BM_StartupToMainWindowShown(benchmark::State& state) {
    const QString folder = g_platform->dir.path();
    orv::WindowManager windows;
    for (auto _ : state) {
        // The QPointer turns null if the window is deleted elsewhere, and deleting null does
        // nothing.
        QPointer<frmMain> main = orv::startProgram(windows, {folder, {}});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(main.data());
        state.PauseTiming();
        delete main.data();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Runs once, after every iteration has deleted its window.
    orv::releaseSingleInstance();
}
BENCHMARK(BM_StartupToMainWindowShown)->Unit(benchmark::kMillisecond);

// A fixed 489 by 330 window with one label, centred on the screen's free area. It is the floor
// against which the start-up figure is set.
void BM_BareQtWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new QMainWindow;
        window->setCentralWidget(new QLabel(QStringLiteral("Kestra Orvalin"), window));
        window->setFixedSize(489, 330);
        const QRect area = window->screen()->availableGeometry();
        // Puts the window's centre on the area's centre. For a 1920 by 1080 area at the origin,
        // the centres are (959, 539) and (244, 164), so the top left lands at (715, 375).
        window->move(area.center() - window->rect().center());
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtWindowShown)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each figure, so the ratio can follow the table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double wall = 0;
        double cpu = 0;
    };
    std::map<std::string, Figures> milliseconds;

    // Only iteration runs are kept, so aggregate rows from repetitions do not overwrite a figure,
    // though a later run of the same name does.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                milliseconds[run.benchmark_name()] = {run.GetAdjustedRealTime(),
                                                      run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietPlatform platform;
    g_platform = &platform;
    // Installed before the benchmarks so that start-up uses this platform. It is removed again
    // before the platform goes out of scope at the end of main.
    orv::setPlatform(&platform);

    // The toolkit's one-off costs (fonts, styles) fall outside both figures.
    {
        // Shown, then destroyed at the closing brace, before any timing begins.
        QMainWindow warmUp;
        warmUp.setCentralWidget(new QLabel(QStringLiteral("warm up"), &warmUp));
        warmUp.show();
        QCoreApplication::processEvents();
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto program = reporter.milliseconds.find("BM_StartupToMainWindowShown");
    const auto bare = reporter.milliseconds.find("BM_BareQtWindowShown");
    // Both bare figures must be above zero, since they are divided by.
    if (program != reporter.milliseconds.end() && bare != reporter.milliseconds.end() &&
        bare->second.wall > 0 && bare->second.cpu > 0) {
        const auto& [p, b] = std::pair(program->second, bare->second);
        std::printf("start-up to the main window: %.2f ms (%.2f ms CPU); bare Qt window: %.2f ms "
                    "(%.2f ms CPU); ratio %.1f (%.1f by CPU)\n",
                    p.wall, p.cpu, b.wall, b.cpu, p.wall / b.wall, p.cpu / b.cpu);
    }
    benchmark::Shutdown();
    orv::setPlatform(nullptr);
    return 0;
}
