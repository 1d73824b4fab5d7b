#include "engine/imagecatalog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>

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

// Decoded pictures, filled on first use so start-up decodes nothing and a second reading
// decodes nothing again. QImage shares its pixels, so handing out copies is cheap.
struct Cache {
    QMutex mutex;
    std::array<QImage, kStones.size()> stones;
    std::array<QImage, kCards.size()> cards;
    std::array<QImage, kPlanetStones.size()> planetStones;

    QImage* slot(ImageList list, int index) {
        const auto i = std::size_t(index) - 1;
        switch (list) {
        case ImageList::IMGStoneList:
            return &stones[i];
        case ImageList::IMGTarotCard:
            return &cards[i];
        case ImageList::IMGStoneListWithPlanet:
            return &planetStones[i];
        }
        return nullptr;
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// One icon size from the raw pixels made at build time (premultiplied ARGB, little-endian
// words): the image shares the resource's bytes instead of decoding a PNG. Null when the
// resource is missing or of the wrong length, or on a big-endian machine.
QImage rawIconPixels(const QString& path, int size) {
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {};
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    auto* bytes = new QByteArray(resource.uncompressedData());
    if (bytes->size() != qsizetype(size) * size * 4) {
        delete bytes;
        return {};
    }
    return QImage(
        reinterpret_cast<const uchar*>(bytes->constData()), size, size, size * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* owned) { delete static_cast<QByteArray*>(owned); }, bytes);
}

} // namespace

int imageCount(ImageList list) {
    return int(entries(list).size());
}

QString imageKey(ImageList list, int index) {
    const Entry* e = entry(list, index);
    return e ? QString::fromLatin1(e->key) : QString();
}

std::optional<QImage> picture(ImageList list, int index) {
    const Entry* e = entry(list, index);
    if (!e)
        return std::nullopt;
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    QImage* slot = c.slot(list, index);
    if (slot->isNull()) {
        QImage decoded(QString::fromLatin1(e->resource));
        if (decoded.isNull())
            return std::nullopt; // a damaged build; the caller keeps its picture
        *slot = std::move(decoded);
    }
    return *slot;
}

QIcon programIcon() {
    // Every window asks for it; building the sizes once keeps each window's start cheap. The
    // copy goes with the application object, since pixmaps must not outlive it.
    static QIcon* cached = nullptr;
    if (!cached) {
        cached = new QIcon;
        for (int size : kIconSizes) {
            const QString name = QStringLiteral(":/icons/kestra-orvalin-%1").arg(size);
            if (QImage pixels = rawIconPixels(name + QStringLiteral(".argb"), size);
                !pixels.isNull())
                cached->addPixmap(QPixmap::fromImage(std::move(pixels)));
            else
                cached->addFile(name + QStringLiteral(".png"), QSize(size, size));
        }
        qAddPostRoutine([] {
            delete cached;
            cached = nullptr;
        });
    }
    return *cached;
}

} // namespace orv
