#include "ui/reporttextbox.h"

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

QTextDocumentFragment fragmentOf(const QMimeData* source, bool richText,
                                 const QTextDocument* resources) {
    // The same choice of format the box makes by itself.
    if (source->formats().value(0) == QLatin1String("text/markdown"))
        return QTextDocumentFragment::fromMarkdown(
            QString::fromUtf8(source->data(QStringLiteral("text/markdown"))));
    if (richText && source->hasFormat(QStringLiteral("application/x-qrichtext")))
        return QTextDocumentFragment::fromHtml(
            QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
                QString::fromUtf8(source->data(QStringLiteral("application/x-qrichtext"))),
            resources);
    if (richText && source->hasHtml())
        return QTextDocumentFragment::fromHtml(source->html(), resources);
    return QTextDocumentFragment::fromPlainText(source->text());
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
    // From the end, so the positions still to come stay where they were.
    std::reverse(pictures.begin(), pictures.end());
    QTextCursor cursor(&document);
    for (const auto& [position, length] : pictures) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace

ReportTextBox::ReportTextBox(QWidget* parent) : QTextEdit(parent) {}

QVariant ReportTextBox::loadResource(int type, const QUrl& /*name*/) {
    return standIn(type);
}

void ReportTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly())
        return;
    PasteDocument pasted;
    QTextCursor(&pasted).insertFragment(fragmentOf(source, acceptRichText(), &pasted));
    removePictures(pasted);
    textCursor().insertFragment(QTextDocumentFragment(&pasted));
    ensureCursorVisible();
}
