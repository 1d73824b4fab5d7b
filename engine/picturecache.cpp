#include "engine/picturecache.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <vector>

namespace orv {
namespace {

// Decoded pictures, filled on first use so start-up decodes nothing and a second reading
// decodes nothing again. QImage shares its pixels, so handing out copies is cheap. A picture is
// decoded outside the lock, so pictures decode side by side; one asked for while another
// thread decodes it is waited for, not decoded twice.
struct Cache {
    using Scales = std::array<QImage, kDensestScale>;
    QMutex mutex;
    QWaitCondition decoded;
    std::vector<const QImage*> decoding;
    std::array<std::vector<Scales>, 3> lists{
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGStoneList))),
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGTarotCard))),
        std::vector<Scales>(std::size_t(imageCount(ImageList::IMGStoneListWithPlanet))),
    };

    // For an index already checked against its list.
    QImage* slot(ImageList list, int index, int scale) {
        return &lists[std::size_t(list)][std::size_t(index) - 1][std::size_t(scale) - 1];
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
    QMutexLocker lock(&c.mutex);
    // A missing denser drawing falls back to the next one down, blurred but shown.
    for (int scale = pictureScaleFor(devicePixelRatio); scale >= 1; --scale) {
        QImage* slot = c.slot(list, index, scale);
        while (std::find(c.decoding.begin(), c.decoding.end(), slot) != c.decoding.end())
            c.decoded.wait(&c.mutex);
        if (slot->isNull()) {
            c.decoding.push_back(slot);
            lock.unlock();
            QImage image(pictureResource(list, index, scale));
            if (!image.isNull())
                image.setDevicePixelRatio(scale);
            lock.relock();
            c.decoding.erase(std::find(c.decoding.begin(), c.decoding.end(), slot));
            c.decoded.wakeAll();
            if (image.isNull())
                continue;
            *slot = std::move(image);
        }
        return *slot;
    }
    return std::nullopt; // a damaged build; the caller keeps its picture
}

void preparePictures(std::vector<PictureRef> wanted, qreal devicePixelRatio) {
    QThreadPool::globalInstance()->start([wanted = std::move(wanted), devicePixelRatio] {
        for (const PictureRef& ref : wanted)
            picture(ref.list, ref.index, devicePixelRatio);
    });
}

} // namespace orv
