#include "print/printdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace orv::print {

namespace {

// Qt's own dialog (the one on Linux) keeps its "Pages from ... to" choice open whatever the
// options say, and a range chosen there would be ignored: the report is printed whole or as
// its selection. Its range box keeps only those choices and the page set.
void removePageRange(QPrintDialog& dialog) {
    auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"));
    if (!range)
        return;
    const QStringList kept = {QStringLiteral("printAll"), QStringLiteral("printSelection"),
                              QStringLiteral("printCurrentPage"), QStringLiteral("pageSetLabel"),
                              QStringLiteral("pageSetCombo")};
    for (QWidget* control : range->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kept.contains(control->objectName()))
            continue;
        control->setEnabled(false);
        control->hide();
    }
}

} // namespace

std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                 bool selectionChosen) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(name);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionChosen);
    removePageRange(dialog);
    printer->setPrintRange(selectionChosen ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // What is printed, the selection or all, is already decided by the caller; whatever range
    // the dialog offered is not a page range.
    printer->setPrintRange(QPrinter::AllPages);
    return printer;
}

} // namespace orv::print
