#pragma once

#include "engine/picturetables.h"

#include <QImage>

#include <optional>

namespace orv {

// The picture at a 1-based index; nullopt when the index is outside the list, so the caller
// can leave the picture it already shows. For a device pixel ratio above 1 it is the denser
// drawing that fits (see pictureScaleFor) with its devicePixelRatio set, so its
// deviceIndependentSize() stays the list's picture size and QPixmap::fromImage keeps it sharp.
// Each is decoded once, on first use, and shared after.
std::optional<QImage> picture(ImageList list, int index, qreal devicePixelRatio = 1.0);

} // namespace orv
