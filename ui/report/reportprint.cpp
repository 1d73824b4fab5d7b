#include "ui/report/reportprint.h"

#include "ui/report/reportlinks.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>

#include <memory>

namespace orv {

void printRichText(const QTextEdit* box, QPagedPaintDevice& printer) {
    const QTextCursor selection = box->textCursor();
    // The copy belongs to the box while it lives, so any picture it names is fetched through
    // the box, which reads no file or address, and never by the document itself.
    auto* owner = const_cast<QTextEdit*>(box);
    std::unique_ptr<QTextDocument> copy;
    if (selection.hasSelection()) {
        copy = std::make_unique<QTextDocument>(owner);
        copy->setDefaultFont(box->document()->defaultFont());
        QTextCursor(copy.get()).insertFragment(selection.selection());
    } else {
        copy.reset(box->document()->clone(owner));
    }
    // The addresses print as they are shown: as links. Marked before the layout below, which
    // then lays out the whole copy at once.
    if (hookedRichText() == box)
        markWebAddresses(copy.get(), box->palette().color(QPalette::Link));
    // Laid out for the printer's page at its resolution, inside a 2 cm margin. A document with
    // a page size of its own prints as it is laid out, with nothing added: no page numbers.
    copy->documentLayout()->setPaintDevice(&printer);
    // Frame measures stay in screen units; the layout scales them to the printer.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(2 / 2.54 * (screen ? screen->logicalDotsPerInchY() : 96));
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    copy->print(&printer);
}

} // namespace orv
