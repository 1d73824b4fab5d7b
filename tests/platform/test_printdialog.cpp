// The print dialog the report's Print shows: the report prints whole or as its selection, so the
// dialog offers those and no page range.

#include "print/printdialog.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Offered {
    bool shown = false;
    QStringList choices;  // the captions of the range choices the user can pick
    int numberFields = 0; // fields the user can type page numbers into
};

// Shows the real dialog, reads what its range box offers, and cancels it.
Offered offeredRange(bool selectionChosen) {
    Offered offered;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        offered.shown = true;
        // The range box sits on a tab of its own, so what counts is what is shown within it.
        const auto* box = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        const QWidget* within = box ? box : dialog;
        for (const QAbstractButton* choice : within->findChildren<QAbstractButton*>())
            if (choice->isVisibleTo(within) && choice->isEnabled())
                offered.choices.append(choice->text().remove(QLatin1Char('&')));
        for (const QWidget* field : within->findChildren<QWidget*>())
            if ((qobject_cast<const QSpinBox*>(field) || qobject_cast<const QLineEdit*>(field)) &&
                field->isVisibleTo(within) && field->isEnabled())
                ++offered.numberFields;
        dialog->reject();
    });
    look.start();
    const std::unique_ptr<QPagedPaintDevice> printer =
        orv::print::choosePrinter(nullptr, QStringLiteral("Report"), selectionChosen);
    look.stop();
    EXPECT_EQ(printer, nullptr) << "the dialog was cancelled";
    return offered;
}

TEST(PrintDialog, OffersAllOrTheSelectionAndNoPageRange) {
    const struct {
        bool selection;
        QStringList choices;
    } cases[] = {
        {false, {QStringLiteral("Print all")}},
        {true, {QStringLiteral("Print all"), QStringLiteral("Selection")}},
    };
    for (const auto& c : cases) {
        const Offered offered = offeredRange(c.selection);
        ASSERT_TRUE(offered.shown) << "no print dialog came up";
        EXPECT_EQ(offered.choices, c.choices) << "selection " << c.selection;
        EXPECT_EQ(offered.numberFields, 0) << "page numbers can be typed in";
    }
}

} // namespace
