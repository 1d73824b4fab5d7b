/*
 * Checks the picture catalogue at normal and dense screen ratios. Each list's keys, sizes and
 * index bounds are checked, and the sign profile table must only point at pictures of what it
 * names. pictureScaleFor maps a screen ratio to the 1x, 2x or 3x set; every picture of each set
 * must exist at its scaled size, keep its logical size and show finer detail than the 1x picture
 * enlarged. fineDetail and difference measure these. The program and window icons are checked for
 * the sizes they offer, their pixels against the PNG files, and painting on a dense surface.
 */
#include "engine/picturecache.h"
#include "engine/signprofile.h"
#include "ui/controls/programicon.h"

#include "support/printers.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace orv;

namespace {

// The expected contents of one list: its enum value, a name for traces, its count, the 1x size of
// every picture, and the keys in index order, so index i goes with keys[i - 1].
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
    // Lower-casing first lets the ".jpg" and "the" tests match any capitalisation; e.g.
    // "7HighPriestess.jpg" becomes "highpriestess".
    s = s.toLower();
    if (s.endsWith(QStringLiteral(".jpg")))
        s.chop(4);
    QString out;
    for (QChar c : s) {
        if (c.isLetter())
            out += c;
    }
    // Cut only when letters follow, so a bare "The" keeps its letters.
    if (out.startsWith(QStringLiteral("the")) && out.size() > 3)
        out.remove(0, 3);
    return out;
}

// A key names a stone or card when their letters agree. Card keys may shorten a word's "-ed"
// ending ("HangMan" for "Hanged Man"), and nothing looser, so "ehwaz" never passes for Eihwaz.
bool keyNames(const QString& key, const char* name) {
    // An empty key, as imageKey gives for a bad index, never names anything.
    const QString k = letters(key);
    if (k.isEmpty())
        return false;
    if (k == letters(QString::fromLatin1(name)))
        return true;
    // Drops "ed" from every word ending in it: "Hanged Man" becomes "HangMan", whose letters match
    // "5HangMan.jpg". A name with no such ending gets no second chance, so "ehwaz" still fails for
    // "Eihwaz".
    QString shortened;
    for (QString word : QString::fromLatin1(name).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.endsWith(QStringLiteral("ed")))
            word.chop(2);
        shortened += word;
    }
    return k == letters(shortened);
}

// Mean absolute Laplacian of the grey image: how much detail lives at the pixel scale. A
// picture enlarged from fewer pixels has little, whatever filter enlarged it.
double fineDetail(const QImage& image) {
    // Grey values make one number per pixel; converting also lets any input format be read as
    // bytes.
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    // Only interior pixels have four neighbours, so the outer rows and columns are skipped; the
    // image must be at least 3x3. A flat area adds 0; a lone 255 pixel amid 0 adds 1020 at its own
    // place.
    for (int y = 1; y + 1 < g.height(); ++y) {
        const uchar* up = g.constScanLine(y - 1);
        const uchar* row = g.constScanLine(y);
        const uchar* down = g.constScanLine(y + 1);
        for (int x = 1; x + 1 < g.width(); ++x)
            sum += std::abs(4 * row[x] - row[x - 1] - row[x + 1] - up[x] - down[x]);
    }
    // Averages over interior pixels, e.g. 111 x 149 for a 113x151 picture, so pictures of
    // different sizes compare.
    return sum / (double(g.width() - 2) * (g.height() - 2));
}

// Mean absolute difference per channel of two pictures of one size.
double difference(const QImage& a, const QImage& b) {
    // Both go to RGB32, so neither format nor alpha affects the result; the two images must have
    // one size, as the loop reads both with the first one's bounds.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) +
                   std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    // Three channels per pixel, so the result lies from 0 (identical) to 255.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

TEST(ImageCatalog, EveryListHasItsKeysInOrderAndEveryPictureItsSize) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        ASSERT_EQ(imageCount(l.list), l.count);
        for (int i = 1; i <= l.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(imageKey(l.list, i), QString::fromLatin1(l.keys[std::size_t(i - 1)]));
            const std::optional<QImage> img = picture(l.list, i);
            ASSERT_TRUE(img.has_value());
            EXPECT_EQ(img->size(), l.size);
            // Pictures are opaque; an alpha channel would mean a wrongly loaded image.
            EXPECT_FALSE(img->hasAlphaChannel());
        }
    }
}

TEST(ImageCatalog, IndicesOutsideAListGiveNothing) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        // Near misses on both sides plus the two ends of int.
        for (int bad : {0, -1, l.count + 1, 1000, std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max()}) {
            EXPECT_FALSE(picture(l.list, bad).has_value()) << bad;
            EXPECT_TRUE(imageKey(l.list, bad).isEmpty()) << bad;
        }
    }
    // The cast value is not one of the three lists, so the catalogue must give a count of 0 and no
    // picture for it.
    EXPECT_EQ(imageCount(static_cast<ImageList>(42)), 0);
    EXPECT_FALSE(picture(static_cast<ImageList>(42), 1).has_value());
}

TEST(ImageCatalog, SecondLookupSharesTheDecodedPicture) {
    const std::optional<QImage> a = picture(ImageList::IMGTarotCard, 15);
    const std::optional<QImage> b = picture(ImageList::IMGTarotCard, 15);
    ASSERT_TRUE(a && b);
    // Equal cacheKey values mean one shared pixel buffer, so the second lookup did not decode
    // again; card 14's different key shows the lookups are not all one image.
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
    for (const SignProfile& row : signProfiles()) {
        // Each row points at four pictures; each must exist and have a key that names what the row
        // says it shows.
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
    const QPixmap small = icon.pixmap(QSize(32, 32));
    EXPECT_EQ(small.size(), QSize(32, 32));
    // Something is drawn: the middle of the icon is not transparent.
    EXPECT_GT(qAlpha(small.toImage().pixel(16, 18)), 200);
}

TEST(ImageCatalog, TheWindowIconOffersTheSizesUpTo128AndDrawsLikeTheProgramIcon) {
    // The window icon offers the smaller drawings but not 256.
    const QIcon window = orv::programWindowIcon();
    const QList<QSize> sizes = window.availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // Leaving out 256 does not cap quality: the request below is still served from the largest
    // drawing.
    EXPECT_FALSE(sizes.contains(QSize(256, 256)));
    // Asked for more, it still draws from the largest drawing rather than a smaller one.
    EXPECT_EQ(window.pixmap(QSize(256, 256)).toImage(),
              programIcon().pixmap(QSize(256, 256)).toImage());
    // At a size both offer, the two icons draw the same pixels.
    EXPECT_EQ(window.pixmap(QSize(48, 48)).toImage(),
              programIcon().pixmap(QSize(48, 48)).toImage());
}

// Ratios at or below 1, including 0, negatives and NaN, take the 1x set; above that up to 2 the 2x
// set; anything denser, infinity too, the 3x set, the densest there is. 1.00001 and 2.0000001 stay
// on the lower step, so a ratio a hair above a step does not pick the next set.
TEST(ImageCatalog, ScreenRatiosTakeTheSmallestSetAtLeastAsDense) {
    const struct {
        qreal ratio;
        int scale;
    } cases[] = {
        {1.0, 1},     {0.5, 1}, {0.0, 1},  {-2.0, 1}, {std::nan(""), 1},
        {1.25, 2},    {1.5, 2}, {1.75, 2}, {2.0, 2},  {2.0000001, 2},
        {2.25, 3},    {2.5, 3}, {3.0, 3},  {4.0, 3},  {std::numeric_limits<qreal>::infinity(), 3},
        {1.00001, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureScaleFor(c.ratio), c.scale) << c.ratio;
}

TEST(ImageCatalog, EveryDenserPictureLoadsAtItsSizeAndKeepsItsLogicalSize) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        for (int i = 1; i <= l.count; ++i) {
            SCOPED_TRACE(i);
            for (int scale : {1, 2, 3}) {
                SCOPED_TRACE(scale);
                // Read the resource itself too: the lookup would hide a missing one behind
                // the next set down.
                const QString base = QStringLiteral(":/%1").arg(
                    l.list == ImageList::IMGStoneList   ? QStringLiteral("stones/%1.jpg")
                    : l.list == ImageList::IMGTarotCard ? QStringLiteral("tarot/%1")
                                                        : QStringLiteral("planetstones/%1"));
                // Stone keys lack ".jpg", so their pattern adds it, while tarot and planet stone
                // keys already carry it.
                QString file = base.arg(imageKey(l.list, i));
                if (scale > 1)
                    file.insert(file.lastIndexOf(QLatin1Char('.')),
                                QStringLiteral("@%1x").arg(scale));
                // Each set is the 1x size times its scale, e.g. 113x151 at 3 gives 339x453.
                EXPECT_EQ(QImage(file).size(), l.size * scale) << file.toStdString();

                // A ratio equal to the scale picks that set, per pictureScaleFor.
                const std::optional<QImage> img = picture(l.list, i, qreal(scale));
                ASSERT_TRUE(img.has_value());
                EXPECT_EQ(img->size(), l.size * scale);
                // The ratio stored on the image is what turns 339x453 pixels back into 113x151
                // logical units when drawn.
                EXPECT_EQ(img->devicePixelRatio(), scale);
                EXPECT_EQ(img->deviceIndependentSize(), QSizeF(l.size));
                EXPECT_FALSE(img->hasAlphaChannel());
                const QPixmap pixmap = QPixmap::fromImage(*img);
                EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(l.size));
            }
        }
    }
}

TEST(ImageCatalog, DenserPicturesAreDrawnAtTheirSizeNotEnlarged) {
    for (const ListCase& l : lists()) {
        SCOPED_TRACE(l.name);
        // All 1x pictures are loaded first so each dense one can be compared with every other
        // picture of its list.
        std::vector<QImage> normal;
        for (int i = 1; i <= l.count; ++i)
            normal.push_back(*picture(l.list, i));
        for (int i = 1; i <= l.count; ++i) {
            SCOPED_TRACE(i);
            const QImage& small = normal[std::size_t(i - 1)];
            // 1.5 is not a set of its own; pictureScaleFor takes it to the 2x set.
            for (qreal ratio : {1.5, 2.0, 3.0}) {
                SCOPED_TRACE(ratio);
                const QImage dense = *picture(l.list, i, ratio);
                // The dense picture must really be larger, or the detail comparison below would
                // compare 1x with itself.
                ASSERT_GT(dense.width(), small.width());
                const QImage enlarged =
                    small.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // Smooth enlargement spreads each 1x pixel over several, which lowers the
                // Laplacian; a drawing made at the dense size keeps far more, so twice the
                // enlarged detail is the bar.
                EXPECT_GT(fineDetail(dense), 2 * fineDetail(enlarged))
                    << "no finer than the 1x picture enlarged";

                // The same drawing: reduced to 1x it is nearer its own 1x picture than any
                // other of its list.
                const QImage reduced =
                    dense.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // Reducing back to 1x with the same filter lets a picture drawn from the same art
                // land within 8 levels per channel of its own 1x picture.
                const double own = difference(reduced, small);
                EXPECT_LT(own, 8.0);
                // Being closer to its own picture than to any other in the list rules out a dense
                // file that sits at the wrong index.
                for (int j = 1; j <= l.count; ++j) {
                    if (j != i) {
                        EXPECT_LT(own, difference(reduced, normal[std::size_t(j - 1)])) << j;
                    }
                }
            }
        }
    }
}

TEST(ImageCatalog, ProgramIconHasTheDenseScreensPixels) {
    const QIcon icon = programIcon();
    // Every normal size has a 2x and a 3x drawing among the resources.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        for (int scale : {2, 3}) {
            SCOPED_TRACE(scale);
            const QString file =
                QStringLiteral(":/icons/kestra-orvalin-%1@%2x.png").arg(size).arg(scale);
            const QImage drawn(file);
            EXPECT_EQ(drawn.size(), QSize(size, size) * scale);
            EXPECT_TRUE(drawn.hasAlphaChannel());
            // Asking with a ratio gives size times scale pixels and keeps the logical size, e.g.
            // 48 at 3 gives 144x144 pixels that draw as 48x48.
            const QPixmap pm = icon.pixmap(QSize(size, size), qreal(scale));
            EXPECT_EQ(pm.size(), QSize(size, size) * scale);
            EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(size, size));
            // Drawn, not enlarged from the size below.
            const QImage enlarged =
                icon.pixmap(QSize(size, size), 1.0)
                    .toImage()
                    .scaled(pm.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Icon drawings have less texture than photographs, so the bar here is 1.5 times the
            // enlarged detail rather than twice.
            EXPECT_GT(fineDetail(pm.toImage()), 1.5 * fineDetail(enlarged));
        }
    }
}

TEST(ImageCatalog, ProgramIconOffersTheDesktopOnlyItsNormalSizes) {
    // Every listed size goes to the window manager with every window; the dense drawings stay
    // for when more pixels are asked for.
    const QIcon icon = programIcon();
    // Only the normal sizes, in ascending order; the @2x and @3x drawings are not listed.
    const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(icon.availableSizes(), expected);

    const struct {
        QSize asked;
        QSize given;
    } cases[] = {
        {{20, 20}, {20, 20}},       // between drawings: the next one up, reduced
        {{24, 24}, {24, 24}},       // 16 at 150 %
        {{66, 66}, {66, 66}},       // 22 at 300 %
        {{768, 768}, {768, 768}},   // the largest drawing
        {{1000, 1000}, {768, 768}}, // never enlarged
        {{40, 20}, {20, 20}},       // square, within the box
    };
    for (const auto& c : cases) {
        // With ratio 1.0 the pixmap size is the given size; the largest drawing is 256 at 3x,
        // hence 768, and a larger request is capped there.
        const QPixmap pm = icon.pixmap(c.asked, 1.0);
        EXPECT_EQ(pm.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        // actualSize must agree with what pixmap delivers, so layout and drawing see the same
        // size.
        EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width();
    }

    // Painted on a dense surface, it is drawn from the drawing of that density.
    QImage surface(QSize(64, 64), QImage::Format_ARGB32_Premultiplied);
    // With ratio 2, a 32x32 logical rect covers 64x64 device pixels, so the icon must be drawn at
    // 64 pixels.
    surface.setDevicePixelRatio(2);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    // Painted into the top-left 32x32 logical rect, which fills the whole 64x64 surface.
    icon.paint(&painter, QRect(0, 0, 32, 32));
    painter.end();
    // Device pixel (32, 36) lies near the middle, where the icon is opaque.
    EXPECT_GT(qAlpha(surface.pixel(32, 36)), 200);
    // Detail near that of the 64-pixel drawing shows the dense drawing was used, not the 32-pixel
    // one enlarged; 0.9 leaves room for resampling.
    EXPECT_GT(fineDetail(surface), 0.9 * fineDetail(icon.pixmap(QSize(64, 64), 1.0).toImage()));
}

// The normal sizes come from raw pixels made at build time; every size must show exactly what its
// PNG shows (a wrong byte order or a missed premultiplication would tint or darken it).
TEST(ImageCatalog, ProgramIconShowsEachSizeAsItsPictureFile) {
    const QIcon icon = programIcon();
    // Every normal size the icon lists.
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage drawn = QImage(QStringLiteral(":/icons/kestra-orvalin-%1.png").arg(s))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull()) << s;
        // Both sides go to the same premultiplied format, so == compares pixel values and not
        // formats.
        const QImage shown =
            icon.pixmap(QSize(s, s)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.size(), QSize(s, s));
        // Exact equality: any change in byte order or premultiplication alters the pixel values
        // and fails.
        EXPECT_TRUE(shown == drawn) << "size " << s;
    }
}
