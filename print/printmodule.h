#pragma once

// The printer and its dialog, a module of the program's own loaded the first time the user
// prints: the toolkit's print support it needs would otherwise be loaded by every start.

#include <QObject>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace orv::print {

class Printers {
public:
    virtual ~Printers() = default;
    // Shows the print dialog for a document named `name`, the selection offered as the range
    // when `selectionChosen`; returns the printer set up, or null when the user cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                             bool selectionChosen) = 0;
};

} // namespace orv::print

// The number after the slash goes up with every change to the class above, so that a program
// never calls a module built against another layout of it.
#define ORVALIN_PRINT_IID "com.kestraorvalin.KestraOrvalin.Printers/2"
Q_DECLARE_INTERFACE(orv::print::Printers, ORVALIN_PRINT_IID)
