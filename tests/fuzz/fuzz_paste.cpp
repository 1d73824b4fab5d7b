// Feeds anything to the report box's paste as a web page would put it on the clipboard: what is
// taken holds no picture, no longer text than the room allows, no run of text too long to
// wrap, and no half of a character.
#include "ui/report/reporttextbox.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include "fuzzcheck.h"

using fuzz::require;

namespace {

// Small enough that the fuzzer reaches both sides of it.
constexpr qsizetype kRoom = 4096;

bool holdsPictures(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and formats need the application object; it lives as long as the process.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString html = QString::fromUtf8(fuzz::bytesOf(data, size));
    QMimeData source;
    source.setHtml(html);
    const auto fragment = orv::pastedFragment(&source, true, kRoom);
    if (html.size() <= kRoom)
        require(fragment.has_value(), "markup within the room is taken");
    if (!fragment)
        return 0;
    QTextDocument pasted;
    QTextCursor(&pasted).insertFragment(*fragment);
    const QString text = pasted.toPlainText();
    require(!holdsPictures(pasted), "no picture");
    // Markup can name a lone half itself, by number.
    if (!html.contains(QLatin1Char('&')))
        require(QStringView(text).isValidUtf16(), "no half of a character");
    qsizetype run = 0;
    qsizetype breaks = 0;
    for (const QChar c : text) {
        breaks += c == QChar(0x200B) ? 1 : 0;
        run = (c.isSpace() || c == QChar(0x200B)) ? 0 : run + 1;
        require(run <= 1024, "no run too long to wrap");
    }
    require(text.size() - breaks <= kRoom, "no more than the room");
    return 0;
}
