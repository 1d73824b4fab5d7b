#include "ui/controls/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

int layoutDpi() {
    // The dpi fonts are laid out with (Qt's own default for point sizes).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    return dpi > 0 ? dpi : 96;
}

} // namespace orv
