#include "ui/controls/picturebox.h"

#include "ui/controls/accessibles.h"
#include "ui/controls/focusring.h"
#include "ui/controls/windowstyle.h"

#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    orv::accessibility::install();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    orv::style::setBackground(this, orv::style::kLightGreen);
    orv::style::setForeground(this, orv::style::kBlack);
    // Pictures stay in the keyboard order so a screen reader can stop on each one.
    setFocusPolicy(Qt::StrongFocus);
    orv::style::markFocus(this);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture));
    // A drawing for a dense screen carries its device pixel ratio: the box takes the size it
    // covers on screen, not its pixel count.
    resize(picture.deviceIndependentSize().toSize() + QSize(2 * frameWidth(), 2 * frameWidth()));
}
