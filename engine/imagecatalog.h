#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace orv {

// The three picture lists a reading draws from. Items are addressed by 1-based index; each
// also carries a key naming the stone or card it shows.
enum class ImageList { IMGStoneList, IMGTarotCard, IMGStoneListWithPlanet };

int imageCount(ImageList list);

// Empty when the index is outside 1 to imageCount(list).
QString imageKey(ImageList list, int index);

// The picture at a 1-based index; nullopt when the index is outside the list, so the caller
// can leave the picture it already shows.
std::optional<QImage> picture(ImageList list, int index);

// The program icon, in every size the desktop asks for.
QIcon programIcon();

} // namespace orv
