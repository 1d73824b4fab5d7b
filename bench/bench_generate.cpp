// How long the windows take: Generate from the click to the reading window on screen, and
// building and showing the main window. Both under the offscreen platform.

#include "engine/modstavemancy.h"
#include "ui/frmdisplay.h"
#include "ui/frmmain.h"
#include "ui/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void processEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// One Generate: the button is clicked, the reading window is built, filled, shown and painted.
void BM_Generate(benchmark::State& state) {
    auto* main = new frmMain;
    main->show();
    main->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    main->findChild<QComboBox*>(QStringLiteral("cmbDate"))->setCurrentIndex(4);
    main->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(3);
    auto* generate = main->findChild<QPushButton*>(QStringLiteral("cmdStavemancy"));
    processEvents();
    for (auto _ : state) {
        generate->click();
        frmDisplay* reading = orv::windows().readingWindow();
        reading->repaint();
        processEvents();
        benchmark::DoNotOptimize(reading->isVisible());

        state.PauseTiming();
        reading->cmdBack_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        processEvents();
        state.ResumeTiming();
    }
    delete main;
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// Start-up's share: the main window built, filled, shown and painted.
void BM_ShowMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto* main = new frmMain;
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/dejavu");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    modStavemancy::reset();
    return 0;
}
