#include "ui/controls/datelist.h"

#include <QAbstractItemView>
#include <QEvent>

QWidget* DateList::dropDown() const {
    // The drop-down is a child window holding the item view; typing, the wheel and screen
    // readers can make it without opening it.
    const auto* view = findChild<QAbstractItemView*>();
    return view ? view->parentWidget() : nullptr;
}

bool DateList::isDroppedDown() const {
    const QWidget* popup = dropDown();
    return popup && popup->isVisible();
}

void DateList::showPopup() {
    // Installing the same filter again only moves it to the front.
    view()->parentWidget()->installEventFilter(this);
    QComboBox::showPopup();
}

bool DateList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == dropDown())
        emit dropDownHidden();
    return QComboBox::eventFilter(watched, event);
}
