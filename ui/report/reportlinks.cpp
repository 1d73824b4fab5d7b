#include "ui/report/reportlinks.h"

#include "platform/platform.h"
#include "platform/webpages.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace orv {
namespace {

// Shows addresses as links in the layout only: the text's own formats stay as they were
// written, and nothing lands on the undo stack as the user types.
class LinkMarker final : public QSyntaxHighlighter {
public:
    LinkMarker(QTextDocument* document, const QColor& colour)
        : QSyntaxHighlighter(document), colour_(colour) {}

protected:
    void highlightBlock(const QString& text) override {
        for (const WebAddressSpan& span : findWebAddresses(text)) {
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(span.start, span.length));
            link.setFontUnderline(true);
            link.setForeground(colour_);
            setFormat(int(span.start), int(span.length), link);
        }
    }

private:
    QColor colour_;
};

class LinkHook final : public QObject {
public:
    explicit LinkHook(QTextEdit* box)
        : QObject(box), box_(box), restingShape_(box->viewport()->cursor().shape()),
          wasTracking_(box->viewport()->hasMouseTracking()) {
        marker_ = new LinkMarker(box->document(), box->palette().color(QPalette::Link));
        marker_->rehighlight();
        // The pointer must be followed without a button down to show the hand over links.
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
    }

    void release() {
        box_->viewport()->removeEventFilter(this);
        box_->viewport()->setCursor(restingShape_);
        box_->viewport()->setMouseTracking(wasTracking_);
        delete marker_.data(); // takes its link look off the text
    }

    QTextEdit* box() const { return box_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            box_->viewport()->setCursor(linkAt(mouse->position().toPoint()) ? Qt::PointingHandCursor
                                                                            : restingShape_);
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (const auto url = linkAt(mouse->position().toPoint()))
                    openAddress(*url);
            }
        }
        // The box goes on to handle the event as usual, the link press included.
        return false;
    }

private:
    // The address under a viewport point, if the point is on the text of one. Found afresh
    // from the text, so only what the detection accepts can ever be opened.
    std::optional<QUrl> linkAt(QPoint viewportPoint) const {
        const QPoint contents = viewportPoint + QPoint(box_->horizontalScrollBar()->value(),
                                                       box_->verticalScrollBar()->value());
        const int position = box_->document()->documentLayout()->hitTest(contents, Qt::ExactHit);
        if (position < 0)
            return std::nullopt;
        const QTextBlock block = box_->document()->findBlock(position);
        const qsizetype offset = position - block.position();
        const QString text = block.text();
        for (const WebAddressSpan& span : findWebAddresses(text)) {
            if (offset >= span.start && offset < span.start + span.length)
                return webAddressFor(text.mid(span.start, span.length));
        }
        return std::nullopt;
    }

    QTextEdit* box_;
    QPointer<LinkMarker> marker_;
    Qt::CursorShape restingShape_;
    bool wasTracking_;
};

// The one hook; it lives as a child of its box, so it goes when the box goes.
QPointer<LinkHook> g_hook;

} // namespace

void HookRichTextLinks(QTextEdit* richText, QWidget* /*owner*/) {
    UnhookRichTextLinks();
    if (richText)
        g_hook = new LinkHook(richText);
}

void UnhookRichTextLinks() {
    if (!g_hook)
        return;
    g_hook->release();
    delete g_hook.data();
    g_hook = nullptr;
}

QTextEdit* hookedRichText() {
    return g_hook ? g_hook->box() : nullptr;
}

void markWebAddresses(QTextDocument* document, const QColor& linkColour) {
    (new LinkMarker(document, linkColour))->rehighlight();
}

QList<WebAddressSpan> findWebAddresses(const QString& text) {
    // An address starts a word: "www." inside "file://www.x" is part of something else.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@.:/\\-])(?:https?://|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString trailing = QStringLiteral(".,;:!?'\")]}");
    QList<WebAddressSpan> spans;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        qsizetype length = match.capturedLength();
        const QString found = match.captured();
        while (length > 0 && trailing.contains(found.at(length - 1)))
            --length;
        const qsizetype schemeEnd = found.indexOf(QLatin1String("://"));
        const qsizetype prefix = schemeEnd < 0 ? 4 : schemeEnd + 3;
        if (length > prefix)
            spans.append({match.capturedStart(), length});
    }
    return spans;
}

std::optional<QUrl> webAddressFor(const QString& linkText) {
    QString text = linkText;
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace orv
