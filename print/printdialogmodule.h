#pragma once

#include "print/printmodule.h"

namespace orv::print {

// The module's object: the toolkit makes one, the first time the program asks for it.
class PrintDialogModule final : public QObject, public Printers {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALIN_PRINT_IID)
    Q_INTERFACES(orv::print::Printers)

public:
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                     bool selectionChosen) override;
};

} // namespace orv::print
