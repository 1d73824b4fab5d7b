#pragma once

class QPrinter;
class QTextEdit;

namespace orv {

// Prints what is selected in the box, or the whole box when nothing is, with its fonts, bold
// and colours, laid out and paginated for the printer's page.
void printRichText(const QTextEdit* box, QPrinter& printer);

} // namespace orv
