#include "ui/datelist.h"

#include <QAbstractItemView>
#include <QEvent>

#include <utility>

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

void DateList::changeEvent(QEvent* event) {
    const bool font = event->type() == QEvent::FontChange;
    const bool palette = event->type() == QEvent::PaletteChange;
    const bool style = event->type() == QEvent::StyleChange;
    if ((font || palette || style) && !dropDown()) {
        fontOwed_ = fontOwed_ || font;
        paletteOwed_ = paletteOwed_ || palette;
        styleOwed_ = styleOwed_ || style;
        // Past the list's own handling on purpose: it is what would make the drop-down.
        QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QComboBox::changeEvent(event);
}

void DateList::showPopup() {
    // Handing the list its own change events again gives the drop-down this list's style, font
    // and colours, as the list would have done had the drop-down existed then.
    if (std::exchange(styleOwed_, false)) {
        QEvent change(QEvent::StyleChange);
        QComboBox::changeEvent(&change);
    }
    if (std::exchange(fontOwed_, false)) {
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }
    if (std::exchange(paletteOwed_, false)) {
        QEvent change(QEvent::PaletteChange);
        QComboBox::changeEvent(&change);
    }
    // Installing the same filter again only moves it to the front.
    view()->parentWidget()->installEventFilter(this);
    QComboBox::showPopup();
}

bool DateList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == dropDown())
        emit dropDownHidden();
    return QComboBox::eventFilter(watched, event);
}
