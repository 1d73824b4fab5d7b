#pragma once

class QWidget;

// The keyboard rules every window shares, beyond what Qt does by itself.
namespace orv::keys {

// Enter presses whichever push button of the window has the focus, as on the desktop. No
// button becomes the default on the way: a window keeps only the default button it was given,
// and keeps its look when the focus moves through it.
void enterPressesFocusedButton(QWidget* window);

// Puts the window's link labels in the keyboard order after `last`, top to bottom as they are
// laid out, so they come after the controls the window orders itself.
void linksAfter(QWidget* last);

} // namespace orv::keys
