#pragma once

#include <QString>

namespace orv {

// The three picture lists a reading draws from. Items are addressed by 1-based index; each
// also carries a key naming the stone or card it shows.
enum class ImageList { IMGStoneList, IMGTarotCard, IMGStoneListWithPlanet };

int imageCount(ImageList list);

// Empty when the index is outside 1 to imageCount(list).
QString imageKey(ImageList list, int index);

// Every picture (and the program icon) is also drawn at two and three times its size for
// denser screens.
inline constexpr int kDensestScale = 3;

// The set a screen needs: the smallest at least as dense as its device pixel ratio (so 150 %
// takes the 2x pictures and lets them be reduced, never enlarged), at most kDensestScale.
int pictureScaleFor(qreal devicePixelRatio);

// The resource holding a picture drawn at a scale; empty when the index is outside the list.
QString pictureResource(ImageList list, int index, int scale);

// A denser drawing's resource, named the way Qt names them: "x.jpg" at 2 -> "x@2x.jpg".
QString drawingAtScale(QString path, int scale);

} // namespace orv
