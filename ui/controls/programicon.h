#pragma once

#include <QIcon>

namespace orv {

// The program icon, in every size the desktop asks for, including the drawings for dense
// screens: QIcon::pixmap(size, devicePixelRatio) picks the one with the pixels it needs.
QIcon programIcon();
// The same icon as the window system gets it with each window: the sizes up to 128 pixels.
// The 256-pixel drawing alone has more pixels than all the others, and X11 makes Qt convert
// and send every size twice as the window appears; the desktop takes its larger icons from the
// installed icon theme, named by the desktop file.
QIcon programWindowIcon();

} // namespace orv
