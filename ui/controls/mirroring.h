#pragma once

class QWidget;

// Under a language written from right to left, each window is the mirror image of its layout.
// Qt turns what it lays out itself (menus, tabs, scroll bars, message boxes); the windows place
// their controls at fixed points, so those are reflected here, each within its parent, once,
// the first time the window is shown. A control that later changes its width (a label sized to
// its text, a picture box taking its picture's size) keeps the edge that stands for its left
// one. Pictures are moved, never flipped.
namespace orv::mirroring {

// Watches for the program's windows (named "frm…") being shown; idempotent.
void install();

// Mirrors `window` now, when it is laid out right to left and has not been mirrored yet.
void mirror(QWidget* window);

} // namespace orv::mirroring
