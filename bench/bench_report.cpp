// Opening the report window composes the whole report; it must stay within one 60 Hz frame.
#include "engine/modstavemancy.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

// A reading on screen, as the user leaves it before pressing Print.
frmMain* readingOnScreen(orv::WindowManager& windows) {
    auto* main = windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
    main->show();
    main->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA MARIA"));
    main->findChild<QComboBox*>(QStringLiteral("cmbDate"))->setCurrentIndex(4);
    main->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(3);
    main->findChild<QComboBox*>(QStringLiteral("cmbYear"))->setCurrentIndex(80);
    // Calls the Generate handler directly, so the reading window exists before the benchmark loop
    // starts.
    main->cmdStavemancy_Click();
    return main;
}

// Times only building the report window from the reading, without showing it.
void BM_OpenReportWindow(benchmark::State& state) {
    orv::WindowManager windows;
    readingOnScreen(windows);
    // When Generate refuses, there is no reading window to build the report from. The benchmark is
    // marked as failed and its loop does not run.
    if (!windows.readingWindow())
        state.SkipWithError("Generate refused the inputs");
    for (auto _ : state) {
        // The report window lives on the stack, so each iteration times both its construction and
        // its destruction at the end of the loop body.
        frmSave report(windows, windows.readingWindow());
        benchmark::DoNotOptimize(report.RTB->document()->characterCount());
    }
}
BENCHMARK(BM_OpenReportWindow)->Unit(benchmark::kMillisecond);

// Shown as well: the first paint lays the whole report out.
void BM_OpenAndShowReportWindow(benchmark::State& state) {
    orv::WindowManager windows;
    readingOnScreen(windows);
    if (!windows.readingWindow())
        state.SkipWithError("Generate refused the inputs");
    for (auto _ : state) {
        frmSave report(windows, windows.readingWindow());
        // Showing the window and then processing events puts its first paint inside the timed
        // loop.
        report.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(report.RTB->document()->size());
    }
}
BENCHMARK(BM_OpenAndShowReportWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
