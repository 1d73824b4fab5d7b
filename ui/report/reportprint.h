#pragma once

class QPagedPaintDevice;
class QTextEdit;

namespace orv {

// Prints what is selected in the box, or the whole box when nothing is, with its fonts, bold
// and colours and its links' look, laid out and paginated for the printer's page; nothing is
// added to the pages, no page numbers either.
void printRichText(const QTextEdit* box, QPagedPaintDevice& printer);

} // namespace orv
