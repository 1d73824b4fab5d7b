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

// The desktop's button face, for the opaque offer labels.
QColor buttonFace();

// Verdana where it is installed, else DejaVu Sans, the free face closest to it in width.
QString verdanaFamily();
QFont verdana(qreal points, bool bold = false, bool underline = false);

void setBackground(QWidget* widget, const QColor& colour);
void setForeground(QWidget* widget, const QColor& colour);

// A fixed-size window with only a close box.
void makeFixedWindow(QWidget* window);

// Fixes a main window's size so its client area below the menu bar is exactly `client`.
void fixClientSize(QMainWindow* window, QSize client);

// Moves a window, about to be shown, to the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace orv::style
