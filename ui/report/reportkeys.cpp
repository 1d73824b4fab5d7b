#include "ui/report/reportkeys.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QTextEdit>

namespace orv {
namespace {

// Redo answers the keys every desktop uses for it, not only this desktop's own: Ctrl+Y
// (Windows, most editors) and Ctrl+Shift+Z (macOS, GNOME, KDE).
bool isRedoKey(const QKeyEvent* key) {
    const QKeyCombination pressed = key->keyCombination();
    return key->matches(QKeySequence::Redo) ||
           pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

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
        if (!box_->isReadOnly() && isRedoKey(key)) {
            box_->redo();
            return true;
        }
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
    box->setTabChangesFocus(true);
    auto* keys = new ReportKeys(window, box);
    window->installEventFilter(keys);
    box->installEventFilter(keys);
}

} // namespace orv
