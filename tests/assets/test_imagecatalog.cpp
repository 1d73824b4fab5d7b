/*
 * Checks the picture catalogue against a table of expected lists: each list's count, keys in index
 * order, picture sizes and lack of alpha, plus empty results for out-of-range indices and unknown
 * lists. Repeated lookups must share one decoded image. Every picture index in the sign profile
 * table must point at a picture whose key names the row's stone or card, judged by the letters and
 * keyNames helpers. The program icon must offer the listed sizes and match its PNG files pixel for
 * pixel.
 */
#include "engine/imagecatalog.h"
#include "engine/signprofile.h"

#include "support/printers.h"

#include <QIcon>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace orv;

namespace {

// The expected contents of one list: its enum value, a name for failure traces, its picture count,
// the size every picture has, and the keys in index order, so index i goes with keys[i - 1].
struct ListCase {
    ImageList list;
    const char* name;
    int count;
    QSize size;
    std::vector<const char*> keys;
};

// Built once on first call and shared by every case.
const std::vector<ListCase>& lists() {
    static const std::vector<ListCase> all{
        {ImageList::IMGStoneList,
         "IMGStoneList",
         12,
         {113, 151},
         {"fehu", "uruz", "ehwaz", "algiz", "wunjo", "berkano", "tiwaz", "eihwaz", "raidho",
          "nauthiz", "hagalaz", "gebo"}},
        {ImageList::IMGTarotCard,
         "IMGTarotCard",
         17,
         {142, 250},
         {"1Chariot.jpg", "2Devil.jpg", "3Emperor.jpg", "4Empress.jpg", "5HangMan.jpg",
          "6Hierophant.jpg", "7HighPriestess.jpg", "8Justice.jpg", "9Lovers.jpg", "10Magician.jpg",
          "11Moon.jpg", "12Star.jpg", "13Strength.jpg", "14Sun.jpg", "15Tower.jpg",
          "16WheelOfFortune.jpg", "17World.jpg"}},
        {ImageList::IMGStoneListWithPlanet,
         "IMGStoneListWithPlanet",
         6,
         {113, 151},
         {"ansuz.jpg", "isa.jpg", "jera.jpg", "mannaz.jpg", "perthro.jpg", "thurisaz.jpg"}},
    };
    return all;
}

// Letters only, lower case, without a leading index, a ".jpg" ending or a leading "the":
// "5HangMan.jpg" -> "hangman", "Hanged Man" -> "hangedman".
QString letters(QString s) {
    // Lower-casing first lets the ".jpg" test and the "the" test match any capitalisation; e.g.
    // "16WheelOfFortune.jpg" becomes "16wheeloffortune", then "wheeloffortune" once digits are
    // dropped.
    s = s.toLower();
    if (s.endsWith(QStringLiteral(".jpg")))
        s.chop(4);
    QString out;
    for (QChar c : s) {
        if (c.isLetter())
            out += c;
    }
    // "the" is cut only when letters follow it, so a name that is just "The" keeps its letters.
    if (out.startsWith(QStringLiteral("the")) && out.size() > 3)
        out.remove(0, 3);
    return out;
}

// A key names a stone or card when their letters agree. Card keys may shorten a word's "-ed"
// ending ("HangMan" for "Hanged Man"), and nothing looser, so "ehwaz" never passes for Eihwaz.
bool keyNames(const QString& key, const char* name) {
    // An empty key, which is what imageKey gives for a bad index, never names anything, not even
    // an empty name.
    const QString k = letters(key);
    if (k.isEmpty())
        return false;
    if (k == letters(QString::fromLatin1(name)))
        return true;
    // Drops "ed" from every word that ends in it: "Hanged Man" gives "Hang" + "Man", whose letters
    // "hangman" match "5HangMan.jpg". "Eihwaz" has no such ending, so "ehwaz" still fails.
    QString shortened;
    for (QString word : QString::fromLatin1(name).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.endsWith(QStringLiteral("ed")))
            word.chop(2);
        shortened += word;
    }
    return k == letters(shortened);
}

} // namespace

TEST(ImageCatalog, EveryListHasItsKeysInOrderAndEveryPictureItsSize) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        ASSERT_EQ(imageCount(l.list), l.count);
        for (int i = 1; i <= l.count; ++i) {
            SCOPED_TRACE(i);
            // Indices are 1-based, hence keys[i - 1].
            EXPECT_EQ(imageKey(l.list, i), QString::fromLatin1(l.keys[std::size_t(i - 1)]));
            const std::optional<QImage> img = picture(l.list, i);
            ASSERT_TRUE(img.has_value());
            EXPECT_EQ(img->size(), l.size);
            EXPECT_FALSE(img->hasAlphaChannel());
        }
    }
}

TEST(ImageCatalog, IndicesOutsideAListGiveNothing) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        // Near misses on both sides of the range and the two ends of int.
        for (int bad : {0, -1, l.count + 1, 1000, std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max()}) {
            EXPECT_FALSE(picture(l.list, bad).has_value()) << bad;
            EXPECT_TRUE(imageKey(l.list, bad).isEmpty()) << bad;
        }
    }
    // The cast value is not one of the three lists, so the catalogue must report nothing for it.
    EXPECT_EQ(imageCount(static_cast<ImageList>(42)), 0);
    EXPECT_FALSE(picture(static_cast<ImageList>(42), 1).has_value());
}

TEST(ImageCatalog, SecondLookupSharesTheDecodedPicture) {
    const std::optional<QImage> a = picture(ImageList::IMGTarotCard, 15);
    const std::optional<QImage> b = picture(ImageList::IMGTarotCard, 15);
    ASSERT_TRUE(a && b);
    // Equal cacheKey values mean the two QImages share one pixel buffer, so the second lookup did
    // not decode again; the differing key for card 14 shows the lookups are not all one image.
    EXPECT_EQ(a->cacheKey(), b->cacheKey());
    EXPECT_NE(a->cacheKey(), picture(ImageList::IMGTarotCard, 14)->cacheKey());
}

TEST(ImageCatalog, KeyMatchingToleratesTheCardsShortenedNames) {
    EXPECT_TRUE(keyNames(QStringLiteral("5HangMan.jpg"), "Hanged Man"));
    EXPECT_TRUE(keyNames(QStringLiteral("16WheelOfFortune.jpg"), "Wheel Of Fortune"));
    EXPECT_TRUE(keyNames(QStringLiteral("thurisaz.jpg"), "Thurisaz"));
    EXPECT_FALSE(keyNames(QStringLiteral("14Sun.jpg"), "Star"));
    EXPECT_FALSE(keyNames(QStringLiteral("12Star.jpg"), "Strength"));
    EXPECT_FALSE(keyNames(QStringLiteral("ehwaz"), "Eihwaz"));
}

TEST(ImageCatalog, TheTableOnlyNamesPicturesOfWhatItShows) {
    // Each row names four pictures by list and index; every one must exist and its key must name
    // the stone or card the row gives for it.
    for (const SignProfile& row : signProfiles()) {
        SCOPED_TRACE(row.CorrespondingRuneStone);
        const struct {
            ImageList list;
            int index;
            const char* name;
        } uses[] = {
            {ImageList::IMGStoneList, row.StonePicture, row.CorrespondingRuneStone},
            {ImageList::IMGTarotCard, row.TarotCardPicture, row.TarotCard},
            {ImageList::IMGStoneListWithPlanet, row.StoneWithPlanetPicture, row.StoneWithPlanet},
            {ImageList::IMGTarotCard, row.TarotCardWithPlanetPicture, row.TarotCardWithPlanet},
        };
        for (const auto& u : uses) {
            EXPECT_TRUE(picture(u.list, u.index).has_value()) << u.name << " " << u.index;
            EXPECT_TRUE(keyNames(imageKey(u.list, u.index), u.name))
                << u.name << " shows " << imageKey(u.list, u.index).toStdString();
        }
    }
}

TEST(ImageCatalog, ProgramIconHasTheWindowSizeAndTheDesktopSizes) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    // The icon must offer at least these sizes.
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // Asked for 32x32 without a ratio, the pixmap has exactly 32x32 pixels, so the pixel checked
    // below lies inside it.
    const QPixmap small = icon.pixmap(QSize(32, 32));
    EXPECT_EQ(small.size(), QSize(32, 32));
    // Something is drawn: the middle of the icon is not transparent.
    EXPECT_GT(qAlpha(small.toImage().pixel(16, 18)), 200);
}

// The icon is built from raw pixels made at build time; every size must show exactly what its
// PNG shows (a wrong byte order or a missed premultiplication would tint or darken it).
TEST(ImageCatalog, ProgramIconShowsEachSizeAsItsPictureFile) {
    const QIcon icon = programIcon();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both sides go to the same premultiplied format, so == compares pixel values and not the
        // formats the images arrived in.
        const QImage drawn = QImage(QStringLiteral(":/icons/kestra-orvalin-%1.png").arg(s))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull()) << s;
        const QImage shown =
            icon.pixmap(QSize(s, s)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.size(), QSize(s, s));
        EXPECT_TRUE(shown == drawn) << "size " << s;
    }
}
