#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace assetgen {

// The program icon, a painted rune stone over a tarot card, drawn afresh for each size so the
// small ones keep bold strokes. pixelRatio 2 or 3 draws the design of `size` with two or three
// times its pixels, for high-density screens.
QImage renderIcon(int size, int pixelRatio = 1);

// The same motif as hand-written SVG.
QByteArray iconSvg();

// A Windows icon file holding the given square images as PNG entries.
QByteArray icoFile(const QList<QImage>& images);

} // namespace assetgen
