#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace assetgen {

// The program icon, a painted rune stone over a tarot card, drawn afresh for each size so the
// small ones keep bold strokes.
QImage renderIcon(int size);

// The same motif as hand-written SVG.
QByteArray iconSvg();

// A Windows icon file holding the given square images as PNG entries.
QByteArray icoFile(const QList<QImage>& images);

} // namespace assetgen
