// Run as it is and again under QT_SCALE_FACTOR 2 and 3: what a window on that screen gets
// when it passes its device pixel ratio to the picture lookup, and from the program icon.
#include "engine/picturecache.h"
#include "ui/controls/programicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The scale factor this run was started with; 1 without one.
qreal requestedScale() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

} // namespace

TEST(DenseScreens, TheScreenHasTheRequestedRatio) {
    // Otherwise the tests below would pass at 1x whatever the factor.
    EXPECT_EQ(qGuiApp->devicePixelRatio(), requestedScale());
}

TEST(DenseScreens, PicturesComeWithOnePixelPerDevicePixel) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    const struct {
        ImageList list;
        QSize size;
    } lists[] = {
        {ImageList::IMGStoneList, {113, 151}},
        {ImageList::IMGTarotCard, {142, 250}},
        {ImageList::IMGStoneListWithPlanet, {113, 151}},
    };
    for (const auto& l : lists) {
        for (int i = 1; i <= imageCount(l.list); ++i) {
            SCOPED_TRACE(i);
            const std::optional<QImage> img = picture(l.list, i, ratio);
            ASSERT_TRUE(img.has_value());
            const QPixmap pm = QPixmap::fromImage(*img);
            EXPECT_EQ(pm.size(), (QSizeF(l.size) * ratio).toSize());
            EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(l.size));
        }
    }
}

TEST(DenseScreens, TheIconHasOnePixelPerDevicePixel) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48}) {
        // Without a ratio, the way the title bar and the about box ask for it.
        const QPixmap pm = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pm.size(), (QSizeF(size, size) * ratio).toSize()) << size;
        EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(size, size)) << size;
    }
}
