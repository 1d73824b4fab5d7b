#pragma once

class QWidget;

namespace orv::style {

// Whether the desktop asks for high contrast: a high-contrast Qt style (such as
// QT_STYLE_OVERRIDE=HighContrast or HighContrastInverse), or one of GTK's HighContrast themes
// (GTK_THEME, or gtk-theme-name in GTK's settings.ini).
bool highContrastAsked();

// Under high contrast, gives `window` and every control in it the desktop's colours, so every
// text reads as the desktop's scheme makes it; otherwise the program's own colours stay.
// Controls marked with keepOwnColours() are left as they are.
void followHighContrast(QWidget* window);

// A control whose colours are those of a page rather than of the window (the report's paper),
// which any desktop reads as it is.
void keepOwnColours(QWidget* control);

} // namespace orv::style
