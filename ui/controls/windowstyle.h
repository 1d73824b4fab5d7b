#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QMainWindow;
class QWidget;

namespace orv::style {

// The program's colours.
inline const QColor kLightGreen{192, 255, 192};
inline const QColor kLightOrange{255, 192, 128};
inline const QColor kOrange{255, 128, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kDarkGreen{0, 64, 0};
inline const QColor kDarkTeal{0, 64, 64};
inline const QColor kBlue{0, 0, 255};
inline const QColor kMagenta{255, 0, 255};
inline const QColor kBlack{0, 0, 0};
// The focus mark on the program's own light colours.
inline const QColor kNavy{0, 0, 128};

// The desktop's button face, for the opaque offer labels and the tab strip; a light face of
// its own instead when the desktop's is too dark for the blue and black text drawn on it.
QColor buttonFace();

// Verdana where it is installed, else DejaVu Sans, the free face closest to it in width.
QString verdanaFamily();
QFont verdana(qreal points, bool bold = false, bool underline = false);

void setBackground(QWidget* widget, const QColor& colour);
// Draws `control` in a style the program controls, one that paints faces, fields and tabs in the
// control's palette. For every control whose colours the windows fix: desktop styles (Adwaita's
// among them) paint some faces in colours of their own, which left a fixed text colour on a
// face it was never meant for.
void useOwnStyle(QWidget* control);
// A fixed button face takes black text and a dark focus mark with it, and the program's style,
// whatever the desktop's.
void setFace(QWidget* button, const QColor& face);
void setForeground(QWidget* widget, const QColor& colour);
// A button in the desktop's face and caption colours, drawn as a pair on a window of a fixed
// colour, and as readable while its window is inactive as when it is active: some styles fade
// the caption of a window in the background, and the exit screen opens in the background.
void useDesktopFace(QWidget* button);

// A fixed-size window with only a close box.
void makeFixedWindow(QWidget* window);

// Fixes a main window's size so its client area below the menu bar is exactly `client`.
void fixClientSize(QMainWindow* window, QSize client);

// Moves a window, about to be shown, to the middle of its screen. A window larger than the
// screen's free area is first made to fit it: its content goes into a scroll area as large as
// the area allows, and the window is placed whole inside the area. One that fits keeps its size.
// Once the window manager has framed the window, both are done again with the frame it drew.
void centreOnScreen(QWidget* window);

} // namespace orv::style
