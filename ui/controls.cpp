/*
 * Creates widgets owned by their parent, each given a Latin-1 object name and a look through the
 * style helpers. place then puts a label either in a fixed box or at a corner.
 */
#include "ui/controls.h"

#include "ui/focusring.h"
#include "ui/linklabel.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QPushButton>

namespace orv::controls {
namespace {

// A box, or without one a single line sized to the text at its corner.
void place(QLabel* label, QRect box, QPoint at) {
    // The font and text must be set first, because adjustSize measures them; label() sets both
    // before calling place.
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
    // The parent owns the new widget and deletes it with itself.
    auto* result = new QWidget(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    style::setBackground(result, colour);
    return result;
}

QLabel* label(QWidget* parent, const Label& spec) {
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(spec.name));
    // Plain text, so a caption containing markup characters is shown exactly as typed.
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(spec.alignment);
    result->setFont(spec.font);
    style::setForeground(result, spec.colour);
    result->setText(spec.text);
    place(result, spec.box, spec.at);
    return result;
}

LinkLabel* linkLabel(QWidget* parent, const Link& spec) {
    auto* result = new LinkLabel(spec.text, spec.points, parent);
    result->setObjectName(QString::fromLatin1(spec.name));
    result->setAlignment(spec.alignment);
    style::setForeground(result, spec.colour);
    place(result, spec.box, spec.at);
    return result;
}

QPushButton* button(QWidget* parent, const Button& spec) {
    auto* result = new QPushButton(spec.text, parent);
    result->setObjectName(QString::fromLatin1(spec.name));
    result->setFont(spec.font);
    // An invalid face leaves the button's own colour untouched.
    if (spec.face.isValid())
        style::setFace(result, spec.face);
    result->setGeometry(spec.box);
    // The style's own mark is faint on some faces and looks the same as the default button's.
    style::markFocus(result);
    return result;
}

} // namespace orv::controls
