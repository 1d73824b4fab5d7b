#pragma once

// The printer and its dialog: the program's one use of the toolkit's print support.

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace orv::print {

// Shows the print dialog for a document named `name`, the selection offered as the range when
// `selectionChosen`; returns the printer set up, or null when the user cancelled.
std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                 bool selectionChosen);

} // namespace orv::print
