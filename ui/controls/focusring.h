#pragma once

class QWidget;

namespace orv::style {

// Marks `target` while it has the keyboard focus with a ring just inside its edge, one black
// and one white line, so it shows on any palette and on any picture. For controls whose style
// draws no focus mark of its own (pictures, read-only text, buttons); on a tab strip the ring
// goes round the current tab.
void markFocus(QWidget* target);

// Marks a label while it has the keyboard focus by filling it with its text colour and drawing
// the text in black or white on that. For link labels sized to their text, where a ring inside
// them would be drawn over the first and last letters; the fill stands out on whatever lies
// around the label, since the text colour does.
void markFocusByFilling(QWidget* target);

// Keeps the focus of `window` marked whenever the window is made active again: after Back, a
// closed message or dialog, a reading handed over. Qt's styles mark the focus only once it has
// moved by keyboard in that window, so the control that has it would otherwise show nothing
// while the keyboard still acts on it.
void showFocusOnReturn(QWidget* window);

} // namespace orv::style
