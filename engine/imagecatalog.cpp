#include "engine/imagecatalog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <span>

namespace orv {
namespace {

struct Entry {
    const char* key;
    const char* resource;
};

// Index order and keys as the reading's table refers to them; the rune stones' keys carry no
// file extension, the others do.
constexpr std::array<Entry, 12> kStones{{
    {"fehu", ":/stones/fehu.jpg"},
    {"uruz", ":/stones/uruz.jpg"},
    {"ehwaz", ":/stones/ehwaz.jpg"},
    {"algiz", ":/stones/algiz.jpg"},
    {"wunjo", ":/stones/wunjo.jpg"},
    {"berkano", ":/stones/berkano.jpg"},
    {"tiwaz", ":/stones/tiwaz.jpg"},
    {"eihwaz", ":/stones/eihwaz.jpg"},
    {"raidho", ":/stones/raidho.jpg"},
    {"nauthiz", ":/stones/nauthiz.jpg"},
    {"hagalaz", ":/stones/hagalaz.jpg"},
    {"gebo", ":/stones/gebo.jpg"},
}};

constexpr std::array<Entry, 17> kCards{{
    {"1Chariot.jpg", ":/tarot/1Chariot.jpg"},
    {"2Devil.jpg", ":/tarot/2Devil.jpg"},
    {"3Emperor.jpg", ":/tarot/3Emperor.jpg"},
    {"4Empress.jpg", ":/tarot/4Empress.jpg"},
    {"5HangMan.jpg", ":/tarot/5HangMan.jpg"},
    {"6Hierophant.jpg", ":/tarot/6Hierophant.jpg"},
    {"7HighPriestess.jpg", ":/tarot/7HighPriestess.jpg"},
    {"8Justice.jpg", ":/tarot/8Justice.jpg"},
    {"9Lovers.jpg", ":/tarot/9Lovers.jpg"},
    {"10Magician.jpg", ":/tarot/10Magician.jpg"},
    {"11Moon.jpg", ":/tarot/11Moon.jpg"},
    {"12Star.jpg", ":/tarot/12Star.jpg"},
    {"13Strength.jpg", ":/tarot/13Strength.jpg"},
    {"14Sun.jpg", ":/tarot/14Sun.jpg"},
    {"15Tower.jpg", ":/tarot/15Tower.jpg"},
    {"16WheelOfFortune.jpg", ":/tarot/16WheelOfFortune.jpg"},
    {"17World.jpg", ":/tarot/17World.jpg"},
}};

constexpr std::array<Entry, 6> kPlanetStones{{
    {"ansuz.jpg", ":/planetstones/ansuz.jpg"},
    {"isa.jpg", ":/planetstones/isa.jpg"},
    {"jera.jpg", ":/planetstones/jera.jpg"},
    {"mannaz.jpg", ":/planetstones/mannaz.jpg"},
    {"perthro.jpg", ":/planetstones/perthro.jpg"},
    {"thurisaz.jpg", ":/planetstones/thurisaz.jpg"},
}};

std::span<const Entry> entries(ImageList list) {
    switch (list) {
    case ImageList::IMGStoneList:
        return kStones;
    case ImageList::IMGTarotCard:
        return kCards;
    case ImageList::IMGStoneListWithPlanet:
        return kPlanetStones;
    }
    return {};
}

const Entry* entry(ImageList list, int index) {
    const std::span<const Entry> all = entries(list);
    if (index < 1 || std::size_t(index) > all.size())
        return nullptr;
    return &all[std::size_t(index) - 1];
}

constexpr int kDensestScale = 3;

// The resource of a denser drawing, named the way Qt names them: "x.jpg" -> "x@2x.jpg".
QString resourceAt(QString path, int scale) {
    if (scale > 1)
        path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return path;
}

// Decoded pictures, filled on first use so start-up decodes nothing and a second reading
// decodes nothing again. QImage shares its pixels, so handing out copies is cheap.
struct Cache {
    using Scales = std::array<QImage, kDensestScale>;
    QMutex mutex;
    std::array<Scales, kStones.size()> stones;
    std::array<Scales, kCards.size()> cards;
    std::array<Scales, kPlanetStones.size()> planetStones;

    QImage* slot(ImageList list, int index, int scale) {
        const auto i = std::size_t(index) - 1, s = std::size_t(scale) - 1;
        switch (list) {
        case ImageList::IMGStoneList:
            return &stones[i][s];
        case ImageList::IMGTarotCard:
            return &cards[i][s];
        case ImageList::IMGStoneListWithPlanet:
            return &planetStones[i][s];
        }
        return nullptr;
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

int imageCount(ImageList list) {
    return int(entries(list).size());
}

QString imageKey(ImageList list, int index) {
    const Entry* e = entry(list, index);
    return e ? QString::fromLatin1(e->key) : QString();
}

int pictureScaleFor(qreal devicePixelRatio) {
    // A little slack so a ratio computed as 2.0000001 does not fetch the 3x set.
    constexpr qreal kSlack = 0.01;
    for (int scale = 1; scale < kDensestScale; ++scale) {
        if (!(devicePixelRatio > scale + kSlack)) // NaN lands here, on the 1x set
            return scale;
    }
    return kDensestScale;
}

std::optional<QImage> picture(ImageList list, int index, qreal devicePixelRatio) {
    const Entry* e = entry(list, index);
    if (!e)
        return std::nullopt;
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    // A missing denser drawing falls back to the next one down, blurred but shown.
    for (int scale = pictureScaleFor(devicePixelRatio); scale >= 1; --scale) {
        QImage* slot = c.slot(list, index, scale);
        if (slot->isNull()) {
            QImage decoded(resourceAt(QString::fromLatin1(e->resource), scale));
            if (decoded.isNull())
                continue;
            decoded.setDevicePixelRatio(scale);
            *slot = std::move(decoded);
        }
        return *slot;
    }
    return std::nullopt; // a damaged build; the caller keeps its picture
}

QIcon programIcon() {
    // Every window asks for it; decoding the sizes once keeps each window's start cheap. The
    // copy goes with the application object, since pixmaps must not outlive it.
    static QIcon* cached = nullptr;
    if (!cached) {
        cached = new QIcon;
        // One drawing per pixel size: the icon engine matches by pixels alone, so where a dense
        // drawing has the pixels of a 1x one (16@2x and 32), the 1x one keeps its place and
        // normal screens see exactly what they always did.
        QList<QSize> have;
        for (int scale = 1; scale <= kDensestScale; ++scale) {
            for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
                const QSize pixels(size * scale, size * scale);
                if (have.contains(pixels))
                    continue;
                have << pixels;
                const QString file = QStringLiteral(":/icons/kestra-orvalin-%1.png").arg(size);
                cached->addFile(resourceAt(file, scale), pixels);
            }
        }
        qAddPostRoutine([] {
            delete cached;
            cached = nullptr;
        });
    }
    return *cached;
}

} // namespace orv
