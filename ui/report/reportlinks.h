#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QColor;
class QTextDocument;
class QTextEdit;
class QWidget;

// Live web addresses in a rich text box: addresses are found as the text changes (typed ones
// too), shown as links (underlined, in the link colour, a pointing hand over them; the text's
// own formats are left as written), and a left-button press on one opens it in the browser. Only
// one box is hooked at a time, as only one report window can be open.
namespace orv {

// Switches link handling on for the box of the owner window; a box hooked before is unhooked
// first. The hook ends with the box at the latest.
void HookRichTextLinks(QTextEdit* richText, QWidget* owner);

// Switches it off again and gives the linked text back its own look; nothing happens when no
// box is hooked.
void UnhookRichTextLinks();

// The box currently hooked, or nullptr.
QTextEdit* hookedRichText();

// Shows the web addresses of a document as links, for good: for a copy that is printed.
void markWebAddresses(QTextDocument* document, const QColor& linkColour);

// A web address found in a text: where it starts and how long it is.
struct WebAddressSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const WebAddressSpan&, const WebAddressSpan&) = default;
};

// The web addresses in one paragraph: "http://", "https://" or "www." followed by anything up
// to a blank, without trailing punctuation. Nothing else (file:, mailto:, javascript:, paths)
// counts as an address.
QList<WebAddressSpan> findWebAddresses(const QString& text);

// The address a link's text opens, or nothing when it is not a web page: "www." gets
// "https://", and only http and https with a host are let through.
std::optional<QUrl> webAddressFor(const QString& linkText);

} // namespace orv
