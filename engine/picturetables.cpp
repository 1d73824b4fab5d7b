/*
 * Maps each of the three picture lists to a fixed table of keys and 1x resource paths, and answers
 * count, key and resource lookups by 1-based index. Every lookup goes through entries, which picks
 * the table, then entry, which bounds-checks the index, so an index outside a list gives an empty
 * string. Denser resource paths are derived from the 1x path by inserting a suffix.
 */
#include "engine/picturetables.h"

#include <array>
#include <span>

namespace orv {
namespace {

// The key names the item for the reading's table; the resource is the 1x drawing, from which the
// denser paths are built.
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

// A value outside the three cases falls out of the switch to an empty span, so imageCount gives 0
// and every index into it is refused.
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
    // Rejects 0 and negatives before the cast to size_t, so they never wrap into a huge index;
    // with 12 stones, index 12 gives kStones[11] and 13 gives nullptr.
    if (index < 1 || std::size_t(index) > all.size())
        return nullptr;
    return &all[std::size_t(index) - 1];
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
    // Ratio 1.5 is above 1.01 but not above 2.01, so it takes 2; any ratio above 2.01, such as 4,
    // leaves the loop and takes kDensestScale.
    for (int scale = 1; scale < kDensestScale; ++scale) {
        if (!(devicePixelRatio > scale + kSlack)) // NaN lands here, on the 1x set
            return scale;
    }
    return kDensestScale;
}

QString pictureResource(ImageList list, int index, int scale) {
    const Entry* e = entry(list, index);
    return e ? drawingAtScale(QString::fromLatin1(e->resource), scale) : QString();
}

QString drawingAtScale(QString path, int scale) {
    if (scale > 1)
        path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return path;
}

} // namespace orv
