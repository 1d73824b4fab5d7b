// Run as it is and again under QT_SCALE_FACTOR 2 and 3: the reading window's picture boxes show
// the drawings made for the screen's density, one picture pixel to each device pixel, in boxes
// of the same logical size as on a normal screen.

#include "uitestutil.h"

#include "engine/picturecache.h"
#include "engine/signprofile.h"
#include "ui/controls/picturebox.h"
#include "ui/windows/frmabout.h"

#include <QLabel>
#include <QPixmap>

using namespace uitest;
using orv::ImageList;

namespace {

qreal requestedScale() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// How much neighbouring pixels differ, on average: a smooth enlargement has less of it than a
// drawing made at that size.
double detail(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += std::abs(int(row[x]) - int(row[x - 1]));
    }
    return sum / (double(grey.width() - 1) * grey.height());
}

struct Box {
    const char* control;
    QSize size; // logical, without the border
    ImageList list;
    int orv::SignProfile::*index;
};

const Box kBoxes[] = {
    {"picStone", {113, 151}, ImageList::IMGStoneList, &orv::SignProfile::StonePicture},
    {"picTarotCard", {142, 250}, ImageList::IMGTarotCard, &orv::SignProfile::TarotCardPicture},
    {"picStonewithplanet",
     {113, 151},
     ImageList::IMGStoneListWithPlanet,
     &orv::SignProfile::StoneWithPlanetPicture},
    {"picTarotCardWithPlanet",
     {142, 250},
     ImageList::IMGTarotCard,
     &orv::SignProfile::TarotCardWithPlanetPicture},
};

class SharpPictures : public MainWindowTest {};

TEST_F(SharpPictures, TheScreenHasTheRequestedRatio) {
    // Otherwise the test below would pass at 1x whatever the factor.
    EXPECT_EQ(main->devicePixelRatioF(), requestedScale());
}

TEST_F(SharpPictures, ReadingPicturesHaveOnePixelPerDevicePixel) {
    const qreal ratio = requestedScale();
    // Aries, Gemini and Virgo between them show stones and cards from every list.
    const struct {
        int day, month;
        const char* sign;
    } signs[] = {{5, 4, "Aries"}, {21, 5, "Gemini"}, {31, 8, "Virgo"}};
    for (const auto& s : signs) {
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        enter("ann", s.day, s.month, 1980);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr) << s.sign;
        const orv::SignProfile* row = orv::profileForSign(QString::fromLatin1(s.sign));
        ASSERT_NE(row, nullptr);
        for (const Box& b : kBoxes) {
            SCOPED_TRACE(std::string(s.sign) + " " + b.control);
            auto* box = child<PictureBox>(reading, b.control);
            ASSERT_NE(box, nullptr);
            child<QTabWidget>(reading, "SSTab1")->setCurrentWidget(box->parentWidget());
            // The box keeps its logical size: the picture plus its one-pixel border.
            EXPECT_EQ(box->size(), b.size + QSize(2, 2));
            const QPixmap shown = box->pixmap();
            EXPECT_EQ(shown.size(), (QSizeF(b.size) * ratio).toSize());
            EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(b.size));

            // What reaches the screen, inside the border, is that pixmap pixel for pixel.
            const QImage onScreen = box->grab().toImage();
            ASSERT_EQ(onScreen.size(), ((QSizeF(b.size) + QSizeF(2, 2)) * ratio).toSize());
            const QImage inside =
                onScreen.copy(QRect(QPoint(int(ratio), int(ratio)), shown.size()));
            EXPECT_EQ(inside.convertToFormat(QImage::Format_RGB32),
                      shown.toImage().convertToFormat(QImage::Format_RGB32));

            if (ratio > 1) {
                // A drawing of its own, not the 1x picture enlarged.
                const auto plain = orv::picture(b.list, row->*b.index);
                ASSERT_TRUE(plain.has_value());
                const QImage enlarged =
                    plain->scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_GT(detail(shown.toImage()), 1.15 * detail(enlarged));
            }
        }
    }
}

TEST_F(SharpPictures, TheAboutBoxIconHasOnePixelPerDevicePixel) {
    const qreal ratio = requestedScale();
    frmAbout about(main);
    auto* icon = child<PictureBox>(&about, "picIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(34, 34));
    EXPECT_EQ(icon->pixmap().size(), (QSizeF(32, 32) * ratio).toSize());
}

} // namespace
