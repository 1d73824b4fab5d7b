#pragma once

// The printer and its dialog, a module of the program's own loaded the first time the user
// prints: the toolkit's print support it needs would otherwise be loaded by every start, and
// cost each one over a millisecond. The program and the module are built together, so they
// share C++ types.

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace orv::print {

struct Module {
    // Shows the print dialog for a document named `name`, the selection offered as the range
    // when `selectionChosen`; returns the printer set up, or null when the user cancelled.
    std::unique_ptr<QPagedPaintDevice> (*choosePrinter)(QWidget* parent, const QString& name,
                                                        bool selectionChosen);
};

// The module's one exported symbol, a function returning its table.
inline constexpr char kEntryName[] = "orvalin_print_module";
using Entry = const Module* (*)();

} // namespace orv::print
