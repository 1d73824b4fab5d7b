#include "ui/report/reporttextbox.h"

#include "platform/platform.h"

#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Qt reads the named file itself when a resource comes back empty, so the stand-in must be a
// real (if invisible) picture or text.
QVariant standIn(int type) {
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QString();
}

// Holds what is pasted while its pictures are taken out; reads nothing either.
class PasteDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& /*name*/) override { return standIn(type); }
};

// The text the chosen format holds before it is read: the markup's length is an upper bound of
// the text it makes, and reading markup much longer than the box's room costs seconds and
// hundreds of megabytes for nothing.
enum class Format { Markdown, QtRichText, Html, Plain };

Format formatOf(const QMimeData* source, bool richText) {
    // The same choice of format the box makes by itself.
    if (source->formats().value(0) == QLatin1String("text/markdown"))
        return Format::Markdown;
    if (richText && source->hasFormat(QStringLiteral("application/x-qrichtext")))
        return Format::QtRichText;
    if (richText && source->hasHtml())
        return Format::Html;
    return Format::Plain;
}

std::optional<QTextDocumentFragment> fragmentOf(const QMimeData* source, Format format,
                                                qsizetype room, const QTextDocument* resources) {
    const auto withinRoom = [room](qsizetype size) { return size <= room; };
    switch (format) {
    case Format::Markdown: {
        const QByteArray markdown = source->data(QStringLiteral("text/markdown"));
        if (!withinRoom(markdown.size()))
            return std::nullopt;
        return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(markdown));
    }
    case Format::QtRichText: {
        const QByteArray html = source->data(QStringLiteral("application/x-qrichtext"));
        if (!withinRoom(html.size()))
            return std::nullopt;
        return QTextDocumentFragment::fromHtml(
            QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") + QString::fromUtf8(html),
            resources);
    }
    case Format::Html: {
        const QString html = source->html();
        if (!withinRoom(html.size()))
            return std::nullopt;
        return QTextDocumentFragment::fromHtml(html, resources);
    }
    case Format::Plain:
        break;
    }
    const QString text = source->text();
    if (!withinRoom(text.size()))
        return std::nullopt;
    return QTextDocumentFragment::fromPlainText(text);
}

void removePictures(QTextDocument& document) {
    std::vector<std::pair<int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            if (part.charFormat().isImageFormat())
                pictures.emplace_back(part.position(), part.length());
        }
    }
    // From the end, so the positions still to come stay where they were; as one edit, so the
    // document is laid out once rather than after each.
    std::reverse(pictures.begin(), pictures.end());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [position, length] : pictures) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// A run of text with nowhere to wrap costs the layout time in proportion to the whole run for
// each line it fills, so a long one (a pasted line with no spaces) would freeze the window for
// minutes. An invisible break every so often lets it wrap there instead.
constexpr qsizetype kLongestUnbroken = 1024;
constexpr char16_t kInvisibleBreak = 0x200B;

void allowWrapping(QTextDocument& document) {
    std::vector<int> breaks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype run = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isSpace() || c == QChar(kInvisibleBreak)) {
                run = 0;
                continue;
            }
            // Never between the two halves of one character.
            if (++run >= kLongestUnbroken && !c.isHighSurrogate()) {
                breaks.push_back(block.position() + int(i) + 1);
                run = 0;
            }
        }
    }
    // From the end, so the positions still to come stay where they were; as one edit, since
    // each insertion on its own would lay the whole block out again, which made a long line's
    // paste take time in the square of its length.
    std::reverse(breaks.begin(), breaks.end());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const int position : breaks) {
        cursor.setPosition(position);
        cursor.insertText(QString(QChar(kInvisibleBreak)));
    }
    cursor.endEditBlock();
}

} // namespace

namespace orv {

std::optional<QTextDocumentFragment> pastedFragment(const QMimeData* source, bool richText,
                                                    qsizetype room) {
    if (!source || room < 0)
        return std::nullopt;
    PasteDocument pasted;
    const auto fragment = fragmentOf(source, formatOf(source, richText), room, &pasted);
    if (!fragment)
        return std::nullopt;
    QTextCursor(&pasted).insertFragment(*fragment);
    removePictures(pasted);
    // The document's count includes the paragraph end it always has.
    if (pasted.characterCount() - 1 > room)
        return std::nullopt;
    allowWrapping(pasted);
    return QTextDocumentFragment(&pasted);
}

} // namespace orv

ReportTextBox::ReportTextBox(QWidget* parent) : QTextEdit(parent) {}

QVariant ReportTextBox::loadResource(int type, const QUrl& /*name*/) {
    return standIn(type);
}

void ReportTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly())
        return;
    // What the paste replaces makes room for it.
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const auto fragment =
        orv::pastedFragment(source, acceptRichText(), orv::kReportTextLimit - kept);
    if (!fragment) {
        orv::showMessage(this,
                         tr("This is too much to paste: the report holds at most %L1 characters.")
                             .arg(orv::kReportTextLimit),
                         orv::MessageIcon::Information);
        return;
    }
    textCursor().insertFragment(*fragment);
    ensureCursorVisible();
}
