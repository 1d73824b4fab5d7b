#include "ui/reportprint.h"

#include "ui/modrtb.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace orv {

void printRichText(const QTextEdit* box, QPrinter& printer) {
    // The box's selection alone decides; whatever range the dialog offered is not a page range.
    printer.setPrintRange(QPrinter::AllPages);
    const QTextCursor selection = box->textCursor();
    if (!selection.hasSelection()) {
        box->document()->print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(box->document()->defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    // The addresses print as they are shown: as links.
    if (hookedRichText() == box)
        markWebAddresses(&part, box->palette().color(QPalette::Link));
    part.print(&printer);
}

} // namespace orv
