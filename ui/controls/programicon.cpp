#include "ui/controls/programicon.h"

#include "engine/picturetables.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>

#include <algorithm>
#include <vector>

namespace orv {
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
                                drawingAtScale(name + QStringLiteral(".png"), scale),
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
