#include "print/printdialogmodule.h"

#include <QPrintDialog>
#include <QPrinter>

namespace orv::print {

std::unique_ptr<QPagedPaintDevice>
PrintDialogModule::choosePrinter(QWidget* parent, const QString& name, bool selectionChosen) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(name);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionChosen);
    printer->setPrintRange(selectionChosen ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // What is printed, the selection or all, is already decided by the caller; whatever range
    // the dialog offered is not a page range.
    printer->setPrintRange(QPrinter::AllPages);
    return printer;
}

} // namespace orv::print
