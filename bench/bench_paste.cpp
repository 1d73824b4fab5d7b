// Pasting into the report box: the box must answer again within a second or two for anything it
// takes, and refuse at once what it does not.
#include "ui/report/reportlinks.h"
#include "ui/report/reporttextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

// A single line with no break in it: size bytes of one letter.
QByteArray oneLine(qsizetype size) {
    return QByteArray(size, 'x');
}

// The phrase is repeated until the text reaches size, then cut to exactly size bytes, so the last
// phrase may end mid-word.
QByteArray words(qsizetype size) {
    QByteArray text;
    while (text.size() < size)
        text += "rune stone tarot card www.kestraorvalin.com ";
    text.truncate(size);
    return text;
}

// Unlike the plain-text makers, this one is not truncated. Paragraphs are added while the length
// is under size, so the page ends a little longer, plus the closing tags.
QByteArray page(qsizetype size) {
    QByteArray html = "<html><body>";
    while (html.size() < size)
        html +=
            "<p>A <b>rune</b> and a <i>card</i> <a href=\"https://example.com/\">here</a></p>\n";
    return html + "</body></html>";
}

// Only the paste and the grab after it are timed. Building the box, hooking links and filling the
// clipboard run with the timer paused, as do unhooking and deleting the box.
void paste(benchmark::State& state, const QByteArray& data, bool html) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* box = new ReportTextBox;
        box->resize(511, 409);
        box->setAcceptRichText(true);
        orv::HookRichTextLinks(box, nullptr);
        box->show();
        auto* mime = new QMimeData;
        if (html)
            mime->setHtml(QString::fromUtf8(data));
        else
            mime->setText(QString::fromUtf8(data));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
        QApplication::processEvents();
        state.ResumeTiming();

        box->paste();
        (void)box->grab();
        benchmark::DoNotOptimize(box->document()->characterCount());

        state.PauseTiming();
        // Records how many characters the document holds after the paste, so the table shows how
        // much of the input the box took.
        state.counters["characters"] = double(box->document()->characterCount());
        orv::UnhookRichTextLinks();
        delete box;
        state.ResumeTiming();
    }
}

void BM_PasteOneLine(benchmark::State& state) {
    paste(state, oneLine(state.range(0)), false);
}
// Each size runs a single iteration, since one paste may take seconds.
BENCHMARK(BM_PasteOneLine)
    ->Arg(100'000)
    ->Arg(900'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Two bytes per line, so 900'000 bytes give 450'000 one-letter lines.
QByteArray shortLines(qsizetype size) {
    QByteArray text;
    while (text.size() < size)
        text += "x\n";
    text.truncate(size);
    return text;
}

// The same single line inside a paragraph, so that it goes through the HTML path.
QByteArray linePage(qsizetype size) {
    return "<p>" + oneLine(size) + "</p>";
}

void BM_PasteShortLines(benchmark::State& state) {
    paste(state, shortLines(state.range(0)), false);
}
BENCHMARK(BM_PasteShortLines)->Arg(900'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PasteOneLineAsPage(benchmark::State& state) {
    paste(state, linePage(state.range(0)), true);
}
BENCHMARK(BM_PasteOneLineAsPage)->Arg(900'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PasteWords(benchmark::State& state) {
    paste(state, words(state.range(0)), false);
}
BENCHMARK(BM_PasteWords)
    ->Arg(900'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PasteHtml(benchmark::State& state) {
    paste(state, page(state.range(0)), true);
}
BENCHMARK(BM_PasteHtml)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
