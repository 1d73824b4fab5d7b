#include "ui/controls/keyboard.h"

#include "ui/controls/linklabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace orv::keys {
namespace {

// Presses a focused button on Enter. Qt does this only for "auto default" buttons, which also
// take the default look while focused and, outside dialogs, strip it from the real default
// button when they lose the focus again.
class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

void enterPressesFocusedButton(QWidget* window) {
    auto* filter = new EnterPresses(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->installEventFilter(filter);
    }
}

void linksAfter(QWidget* last) {
    QWidget* previous = last;
    for (LinkLabel* link : last->window()->findChildren<LinkLabel*>()) {
        QWidget::setTabOrder(previous, link);
        previous = link;
    }
}

} // namespace orv::keys
