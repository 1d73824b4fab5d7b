#include "engine/picturecache.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <vector>

namespace orv {
namespace {

// Decoded pictures, filled on first use so start-up decodes nothing and a second reading
// decodes nothing again. QImage shares its pixels, so handing out copies is cheap.
struct Cache {
    using Scales = std::array<QImage, kDensestScale>;
    QMutex mutex;
    std::array<std::vector<Scales>, 3> lists{
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGStoneList))),
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGTarotCard))),
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGStoneListWithPlanet))),
    };

    // For an index already checked against its list.
    QImage& slot(ImageList list, int index, int scale) {
        return lists[std::size_t(list)][std::size_t(index) - 1][std::size_t(scale) - 1];
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

std::optional<QImage> picture(ImageList list, int index, qreal devicePixelRatio) {
    if (index < 1 || index > imageCount(list))
        return std::nullopt;
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    // A missing denser drawing falls back to the next one down, blurred but shown.
    for (int scale = pictureScaleFor(devicePixelRatio); scale >= 1; --scale) {
        QImage& slot = c.slot(list, index, scale);
        if (slot.isNull()) {
            QImage image(pictureResource(list, index, scale));
            if (image.isNull())
                continue;
            image.setDevicePixelRatio(scale);
            slot = std::move(image);
        }
        return slot;
    }
    return std::nullopt; // a damaged build; the caller keeps its picture
}

} // namespace orv
