/*
 * Turns web addresses in one QTextEdit's text into live links. A single LinkHook, a child of the
 * box tracked by g_hook, re-marks each paragraph a document change touches. Through a filter on
 * the viewport it also shows a hand over addresses and opens them on a left press. markBlock
 * splits fragments at the spans findWebAddresses reports and applies link or plain formats through
 * setFormat. linkFormat keeps the text's earlier colour and underline in user properties so
 * plainFormat can restore them, and releasing the hook turns every anchor back into plain text.
 */
#include "ui/modrtb.h"

#include "shell/platform.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace orv {
namespace {

// Marks the text this layer made a link, with the look it had before, so the look can be
// given back when the address is edited away or the box is unhooked.
constexpr int kIsDetectedLink = QTextFormat::UserProperty + 0x4b31;
constexpr int kBaseForeground = kIsDetectedLink + 1;
constexpr int kBaseUnderline = kIsDetectedLink + 2;

// The same properties in one fixed order, so that equal looks compare equal and neighbouring
// text of one look stays one fragment.
QTextCharFormat canonical(const QTextCharFormat& format) {
    // QMap iterates by ascending key, so the copy is built in key order whatever order the
    // original's properties were set in.
    QTextCharFormat out;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        out.setProperty(it.key(), it.value());
    return out;
}

QTextCharFormat linkFormat(QTextCharFormat format, const QString& href, const QColor& colour) {
    // The earlier look is recorded only the first time, so re-linking text whose address changed
    // keeps its original look rather than recording the link colour as the base.
    if (!format.hasProperty(kIsDetectedLink)) {
        format.setProperty(kIsDetectedLink, true);
        // Without a foreground of its own nothing is recorded, and plainFormat then leaves the
        // colour cleared so the text falls back to the default.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            format.setProperty(kBaseForeground, format.foreground());
        format.setProperty(kBaseUnderline, format.fontUnderline());
    }
    format.setAnchor(true);
    format.setAnchorHref(href);
    format.setFontUnderline(true);
    format.setForeground(colour);
    return canonical(format);
}

QTextCharFormat plainFormat(QTextCharFormat format) {
    if (format.hasProperty(kIsDetectedLink)) {
        format.clearForeground();
        if (format.hasProperty(kBaseForeground))
            format.setForeground(format.brushProperty(kBaseForeground));
        format.setFontUnderline(format.boolProperty(kBaseUnderline));
        format.clearProperty(kIsDetectedLink);
        format.clearProperty(kBaseForeground);
        format.clearProperty(kBaseUnderline);
    }
    // An anchor that came in by other means (pasted rich text) is never followed.
    format.setAnchor(false);
    format.clearProperty(QTextFormat::AnchorHref);
    return canonical(format);
}

void setFormat(QTextDocument* document, int from, int to, const QTextCharFormat& format) {
    QTextCursor cursor(document);
    // Joining the previous edit block folds the re-formatting into the previous undo step, so
    // undoing an edit also undoes the link marking it caused.
    cursor.joinPreviousEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
    cursor.endEditBlock();
}

// A format to give a stretch of text, gathered first: formatting merges the fragments that
// are being walked.
struct Change {
    int from, to;
    QTextCharFormat format;
};

// Brings one paragraph's link formats in line with the addresses it now holds.
void markBlock(QTextDocument* document, const QTextBlock& block, const QColor& colour) {
    const QString text = block.text();
    const QList<WebAddressSpan> spans = findWebAddresses(text);
    QList<Change> changes;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Fragment positions are document positions while spans count from the paragraph's start,
        // hence the subtraction.
        const int fragmentStart = fragment.position() - block.position();
        const int fragmentEnd = fragmentStart + fragment.length();
        const QTextCharFormat format = fragment.charFormat();
        int at = fragmentStart;
        // Each fragment is cut into pieces that lie wholly inside one address or wholly outside
        // all of them. For a fragment 0 to 30 and a span at 10 of length 8, the pieces are 0 to 10
        // (plain), 10 to 18 (link) and 18 to 30 (plain).
        while (at < fragmentEnd) {
            const WebAddressSpan* inside = nullptr;
            int pieceEnd = fragmentEnd;
            for (const WebAddressSpan& span : spans) {
                if (at >= span.start && at < span.start + span.length) {
                    inside = &span;
                    pieceEnd = qMin<int>(fragmentEnd, int(span.start + span.length));
                    break;
                }
                if (span.start > at)
                    pieceEnd = qMin<int>(pieceEnd, int(span.start));
            }
            const int from = block.position() + at;
            const int to = block.position() + pieceEnd;
            if (inside) {
                const QString href = text.mid(inside->start, inside->length);
                // Text already marked with the same address is skipped, so unchanged links cause
                // no format change and no further contentsChange.
                if (!format.boolProperty(kIsDetectedLink) || format.anchorHref() != href)
                    changes.append({from, to, linkFormat(format, href, colour)});
            } else if (format.hasProperty(kIsDetectedLink) || format.isAnchor()) {
                changes.append({from, to, plainFormat(format)});
            }
            at = pieceEnd;
        }
    }
    for (const Change& change : changes)
        setFormat(document, change.from, change.to, change.format);
}

class LinkHook final : public QObject {
public:
    // The hook is a child of the box and is destroyed with it; the viewport's cursor and tracking
    // are recorded first so release can put them back.
    explicit LinkHook(QTextEdit* box)
        : QObject(box), box_(box), restingShape_(box->viewport()->cursor().shape()),
          wasTracking_(box->viewport()->hasMouseTracking()) {
        // The pointer must be followed without a button down to show the hand over links.
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        connect(box->document(), &QTextDocument::contentsChange, this, &LinkHook::onChange);
        // A first pass starting at 0 over characterCount characters marks whatever the box already
        // holds.
        onChange(0, 0, box->document()->characterCount());
    }

    void release() {
        box_->viewport()->removeEventFilter(this);
        // Disconnecting before re-formatting keeps the plain formats below from being marked as
        // links again by onChange.
        disconnect(box_->document(), nullptr, this, nullptr);
        box_->viewport()->setCursor(restingShape_);
        box_->viewport()->setMouseTracking(wasTracking_);
        // Without detection the addresses are plain text again.
        QTextDocument* document = box_->document();
        QList<Change> links;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Every fragment linkFormat marks is an anchor, so this catches them, and pasted
                // anchors too.
                if (f.charFormat().isAnchor())
                    links.append(
                        {f.position(), f.position() + f.length(), plainFormat(f.charFormat())});
            }
        }
        for (const Change& link : links)
            setFormat(document, link.from, link.to, link.format);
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
                // linkAt reads the address from the paragraph's text, not from the anchor format,
                // so the press follows what findWebAddresses finds at that moment.
                if (const auto url = linkAt(mouse->position().toPoint()))
                    platform().openUrl(*url);
            }
        }
        // The box goes on to handle the event as usual, the link press included.
        return false;
    }

private:
    void onChange(int position, int, int added) {
        // The formats markBlock sets emit contentsChange again, and busy_ stops that from marking
        // the same blocks recursively.
        if (busy_)
            return;
        busy_ = true;
        const QColor colour = box_->palette().color(QPalette::Link);
        QTextDocument* document = box_->document();
        // Every block from where the change starts to where the inserted text ends is marked, so a
        // paste over several paragraphs is covered.
        const QTextBlock last = document->findBlock(position + added);
        for (QTextBlock block = document->findBlock(position); block.isValid();
             block = block.next()) {
            markBlock(document, block, colour);
            if (block == last)
                break;
        }
        busy_ = false;
    }

    // The address under a viewport point, if the point is on the text of one.
    std::optional<QUrl> linkAt(QPoint viewportPoint) const {
        // Adding the scroll bar values turns a viewport point into a point in the document's
        // layout.
        const QPoint contents = viewportPoint + QPoint(box_->horizontalScrollBar()->value(),
                                                       box_->verticalScrollBar()->value());
        // With Qt::ExactHit the layout returns -1 unless the point is on a character, so blank
        // space past a line's end shows no hand.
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
    Qt::CursorShape restingShape_;
    bool wasTracking_;
    bool busy_ = false;
};

// The one hook; it lives as a child of its box, so it goes when the box goes.
QPointer<LinkHook> g_hook;

} // namespace

void HookRichTextLinks(QTextEdit* richText, QWidget* /*owner*/) {
    // Any earlier hook is released first, so at most one box is hooked at a time; a null box only
    // unhooks.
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

QTextCharFormat formatBesideLink(const QTextCharFormat& format) {
    // Gives the format with link marking and anchor removed and the recorded look restored.
    return plainFormat(format);
}

QTextEdit* hookedRichText() {
    return g_hook ? g_hook->box() : nullptr;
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
    // Only a valid http or https address with a host is returned.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace orv
