#include "ui/controls/controls.h"

#include "ui/controls/accessibles.h"
#include "ui/controls/focusring.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/windowstyle.h"

#include <QLabel>
#include <QPushButton>

namespace orv::controls {
namespace {

// A box, or without one a single line sized to the text at its corner.
void place(QLabel* label, QRect box, QPoint at) {
    if (box.isEmpty()) {
        label->move(at);
        label->adjustSize();
    } else {
        label->setWordWrap(true);
        label->setGeometry(box);
    }
}

} // namespace

QWidget* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour) {
    auto* result = new QWidget(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    style::setBackground(result, colour);
    return result;
}

QLabel* label(QWidget* parent, const Label& wanted) {
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(wanted.name));
    // Before the text: setting it makes a screen reader's bridge look the label up for good.
    if (wanted.heading)
        accessibility::markHeading(result);
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(wanted.alignment);
    result->setFont(wanted.font);
    style::setForeground(result, wanted.colour);
    result->setText(wanted.text);
    place(result, wanted.box, wanted.at);
    return result;
}

LinkLabel* linkLabel(QWidget* parent, const Link& wanted) {
    auto* result = new LinkLabel(wanted.text, wanted.points, parent);
    result->setObjectName(QString::fromLatin1(wanted.name));
    result->setAlignment(wanted.alignment);
    style::setForeground(result, wanted.colour);
    place(result, wanted.box, wanted.at);
    return result;
}

QPushButton* button(QWidget* parent, const Button& wanted) {
    auto* result = new QPushButton(wanted.text, parent);
    result->setObjectName(QString::fromLatin1(wanted.name));
    result->setFont(wanted.font);
    if (wanted.face.isValid())
        style::setFace(result, wanted.face);
    else
        style::useDesktopFace(result);
    result->setGeometry(wanted.box);
    // The style's own mark is faint on some faces and looks the same as the default button's.
    style::markFocus(result);
    return result;
}

} // namespace orv::controls
