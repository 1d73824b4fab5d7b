#pragma once

class QWidget;

namespace orv::style {

// Marks `target` while it has the keyboard focus with a ring just inside its edge, one black
// and one white line, so it shows on any palette and on any picture. For controls whose style
// draws no focus mark of its own (pictures, read-only text, link labels); on a tab strip the
// ring goes round the current tab.
void markFocus(QWidget* target);

} // namespace orv::style
