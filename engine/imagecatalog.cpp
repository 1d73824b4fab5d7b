#include "engine/imagecatalog.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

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
// decodes nothing again. QImage shares its pixels, so handing out copies is cheap. A picture is
// decoded outside the lock, so pictures decode side by side; one asked for while another
// thread decodes it is waited for, not decoded twice.
struct Cache {
    using Scales = std::array<QImage, kDensestScale>;
    QMutex mutex;
    QWaitCondition decoded;
    std::vector<const QImage*> decoding;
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
    QMutexLocker lock(&c.mutex);
    // A missing denser drawing falls back to the next one down, blurred but shown.
    for (int scale = pictureScaleFor(devicePixelRatio); scale >= 1; --scale) {
        QImage* slot = c.slot(list, index, scale);
        while (std::find(c.decoding.begin(), c.decoding.end(), slot) != c.decoding.end())
            c.decoded.wait(&c.mutex);
        if (slot->isNull()) {
            c.decoding.push_back(slot);
            lock.unlock();
            QImage image(resourceAt(QString::fromLatin1(e->resource), scale));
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

namespace {

// One icon size from the raw pixels made at build time (premultiplied ARGB, little-endian
// words), stored uncompressed: the image reads the program's own bytes, nothing is decoded or
// copied. Null when the resource is missing, compressed or of the wrong length, or on a
// big-endian machine.
QImage rawIconPixels(const QString& path, int size) {
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {};
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != qint64(size) * size * 4)
        return {};
    return QImage(resource.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
}

// The program icon's drawings, one per pixel size, each decoded the first time a size needs
// it: the denser drawings run to 768 pixels, and decoding them all would slow every start.
class ProgramIconEngine final : public QIconEngine {
public:
    struct Drawing {
        int pixels;
        QString file;
        bool listed; // a 1x size, offered to the desktop
        QPixmap decoded;
        // The same drawing as raw pixels, for the 1x sizes: the window system takes all of
        // them as the first window is created, and eight PNGs decoded then slow every start.
        QString rawFile;
    };

    explicit ProgramIconEngine(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Drawing* d = bestFor(size);
        if (!d)
            return {};
        if (d->decoded.isNull()) {
            QImage raw = d->rawFile.isEmpty() ? QImage() : rawIconPixels(d->rawFile, d->pixels);
            d->decoded = raw.isNull() ? QPixmap(d->file) : QPixmap::fromImage(std::move(raw));
        }
        // Never larger than asked for, as QIcon promises.
        if (d->decoded.width() > size.width() || d->decoded.height() > size.height())
            return d->decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return d->decoded;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        pm.setDevicePixelRatio(ratio);
        const QSizeF shown = pm.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                    rect.y() + (rect.height() - shown.height()) / 2),
                            pm);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Drawing* d = bestFor(size);
        if (!d)
            return {};
        const QSize drawn(d->pixels, d->pixels);
        return drawn.width() > size.width() || drawn.height() > size.height()
                   ? drawn.scaled(size, Qt::KeepAspectRatio)
                   : drawn;
    }

    // Only the 1x sizes: X11 hands the window manager a copy of every listed size for every
    // window, and the dense drawings would make that megabytes. On a dense screen QIcon asks
    // for the listed size times the ratio, and gets the dense drawing all the same.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Drawing& d : drawings_) {
            if (d.listed)
                sizes << QSize(d.pixels, d.pixels);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(drawings_); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
    bool isNull() override { return drawings_.empty(); }

private:
    // The smallest drawing that covers the size, else the largest there is; the drawings
    // are in order of size.
    Drawing* bestFor(const QSize& size) {
        if (drawings_.empty())
            return nullptr;
        const int wanted = std::min(size.width(), size.height()); // a square within the box
        for (Drawing& d : drawings_) {
            if (d.pixels >= wanted)
                return &d;
        }
        return &drawings_.back();
    }

    std::vector<Drawing> drawings_;
};

// One drawing per pixel size, offering the desktop the 1x sizes up to `largestListed`. Where a
// denser drawing has the pixels of a 1x one (16@2x and 32), the 1x one keeps its place, so
// normal screens see what they always did.
QIcon buildProgramIcon(int largestListed) {
    std::vector<ProgramIconEngine::Drawing> drawings;
    for (int scale = 1; scale <= kDensestScale; ++scale) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const int pixels = size * scale;
            if (std::any_of(drawings.begin(), drawings.end(),
                            [pixels](const auto& d) { return d.pixels == pixels; }))
                continue;
            const QString name = QStringLiteral(":/icons/kestra-orvalin-%1").arg(size);
            const bool listed = scale == 1 && size <= largestListed;
            drawings.push_back({pixels,
                                resourceAt(name + QStringLiteral(".png"), scale),
                                listed,
                                {},
                                scale == 1 ? name + QStringLiteral(".argb") : QString()});
        }
    }
    std::sort(drawings.begin(), drawings.end(),
              [](const auto& a, const auto& b) { return a.pixels < b.pixels; });
    return QIcon(new ProgramIconEngine(std::move(drawings)));
}

// Every window asks for it; building it once keeps each window's start cheap. The copy goes
// with the application object, since pixmaps must not outlive it.
template <int LargestListed> const QIcon& cachedIcon() {
    static QIcon* cached = nullptr;
    if (!cached) {
        cached = new QIcon(buildProgramIcon(LargestListed));
        qAddPostRoutine([] {
            delete cached;
            cached = nullptr;
        });
    }
    return *cached;
}

} // namespace

QIcon programIcon() {
    return cachedIcon<256>();
}

QIcon programWindowIcon() {
    return cachedIcon<128>();
}

} // namespace orv
