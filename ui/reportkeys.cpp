/*
 * Gives the report window its keys: plain Tab moves focus out of the box, Ctrl+Tab types a tab
 * into it, and Escape never reaches the window, so the dialog is not cancelled by it. One filter
 * object, owned by the window, watches both the window and the box.
 */
#include "ui/reportkeys.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QTextEdit>

namespace orv {
namespace {

class ReportKeys final : public QObject {
public:
    ReportKeys(QDialog* window, QTextEdit* box) : QObject(window), window_(window), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Every key the window's controls leave alone reaches the window itself; a dialog
        // would take Escape as Cancel.
        if (watched == window_)
            return key->key() == Qt::Key_Escape;
        // Only Ctrl with no other modifier qualifies; Ctrl+Shift+Tab passes on untouched.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            if (box_->isReadOnly())
                return false;
            box_->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        return false;
    }

private:
    QDialog* window_;
    QTextEdit* box_;
};

} // namespace

void setUpReportKeys(QDialog* window, QTextEdit* box) {
    // Plain Tab now moves focus, so the filter's Ctrl+Tab is the only way to type a tab.
    box->setTabChangesFocus(true);
    auto* keys = new ReportKeys(window, box);
    window->installEventFilter(keys);
    box->installEventFilter(keys);
}

} // namespace orv
