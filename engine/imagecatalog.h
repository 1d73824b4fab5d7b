#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace orv {

// The three picture lists a reading draws from. Items are addressed by 1-based index; each
// also carries a key naming the stone or card it shows.
enum class ImageList { IMGStoneList, IMGTarotCard, IMGStoneListWithPlanet };

int imageCount(ImageList list);

// Empty when the index is outside 1 to imageCount(list).
QString imageKey(ImageList list, int index);

// Every picture is also drawn at two and three times its size for denser screens. The set a
// screen needs: the smallest at least as dense as its device pixel ratio (so 150 % takes the
// 2x pictures and lets them be reduced, never enlarged), at most 3.
int pictureScaleFor(qreal devicePixelRatio);

// The picture at a 1-based index; nullopt when the index is outside the list, so the caller
// can leave the picture it already shows. For a device pixel ratio above 1 it is the denser
// drawing that fits (see pictureScaleFor) with its devicePixelRatio set, so its
// deviceIndependentSize() stays the list's picture size and QPixmap::fromImage keeps it sharp.
std::optional<QImage> picture(ImageList list, int index, qreal devicePixelRatio = 1.0);

struct PictureRef {
    ImageList list;
    int index;
};
// Decodes these pictures on a pool thread, so a window built meanwhile finds them ready;
// picture() waits for one that is still being decoded rather than decoding it again.
void preparePictures(std::vector<PictureRef> wanted, qreal devicePixelRatio);

// The program icon, in every size the desktop asks for, including the drawings for dense
// screens: QIcon::pixmap(size, devicePixelRatio) picks the one with the pixels it needs.
QIcon programIcon();
// The same icon as the window system gets it with each window: the sizes up to 128 pixels.
// The 256-pixel drawing alone has more pixels than all the others, and X11 makes Qt convert
// and send every size twice as the window appears; the desktop takes its larger icons from the
// installed icon theme, named by the desktop file.
QIcon programWindowIcon();

} // namespace orv
