#include "print/printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

namespace orv::print {
namespace {

std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                 bool selectionChosen) {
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

} // namespace
} // namespace orv::print

extern "C" Q_DECL_EXPORT const orv::print::Module* orvalin_print_module() {
    static const orv::print::Module module{orv::print::choosePrinter};
    return &module;
}
