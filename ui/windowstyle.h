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
// A fixed button face takes black text and a dark focus mark with it, whatever the desktop's.
void setFace(QWidget* button, const QColor& face);
void setForeground(QWidget* widget, const QColor& colour);

// A fixed-size window with only a close box.
void makeFixedWindow(QWidget* window);

// Fixes a main window's size so its client area below the menu bar is exactly `client`.
void fixClientSize(QMainWindow* window, QSize client);

// Moves a window, about to be shown, to the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace orv::style
