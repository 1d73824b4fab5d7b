#include "ui/controls/programicon.h"

#include "engine/picturetables.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

// The program icon's drawings, one per pixel size, each decoded the first time a size needs
// it: the denser drawings run to 768 pixels, and decoding them all would slow every start.
class ProgramIconEngine final : public QIconEngine {
public:
    struct Drawing {
        int pixels;
        QString file;
        bool listed; // a 1x size, offered to the desktop
        QPixmap decoded;
    };

    explicit ProgramIconEngine(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Drawing* d = bestFor(size);
        if (!d)
            return {};
        if (d->decoded.isNull())
            d->decoded = QPixmap(d->file);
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
            const QString file = QStringLiteral(":/icons/kestra-orvalin-%1.png").arg(size);
            const bool listed = scale == 1 && size <= largestListed;
            drawings.push_back({pixels, drawingAtScale(file, scale), listed, {}});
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
