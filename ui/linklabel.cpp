#include "ui/linklabel.h"

#include "ui/focusring.h"
#include "ui/windowstyle.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, qreal points, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(orv::style::verdana(points, true, true));
    setCursor(Qt::PointingHandCursor);
    orv::style::markFocus(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// Like a button: the click counts when the mouse is let go over the label it went down on.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
