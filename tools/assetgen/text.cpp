/*
 * Registers the DejaVu font files with the application font database and turns strings into
 * outlines sized in card units, using the DejaVu families that loadFonts registers.
 */
#include "text.h"

#include <QFont>
#include <QFontDatabase>
#include <QTransform>

#include <cstdio>

namespace assetgen {

bool loadFonts() {
    static const char* const files[] = {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSans.ttf",
                                        "DejaVuSans-Bold.ttf"};
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    // Stops at the first file that fails; later files are not tried.
    for (const char* f : files) {
        if (QFontDatabase::addApplicationFont(dir + QString::fromLatin1(f)) < 0) {
            std::fprintf(stderr, "assetgen: cannot load %s%s (install fonts-dejavu-core)\n",
                         qPrintable(dir), f);
            return false;
        }
    }
    return true;
}

QPainterPath centredText(const QString& text, const TextStyle& style, QPointF centre,
                         double maxWidth) {
    // Outlines come from a large whole pixel size and are scaled down, so neither the screen's
    // dots per inch nor hinting can change them.
    constexpr int kDesign = 256;
    QFont f(style.serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(kDesign);
    f.setBold(style.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    // Tracking is divided by k because the whole outline is scaled by k afterwards. Example:
    // pixelSize 11 and tracking 0.8 give k ≈ 0.043 and 18.6 design pixels, which come back to 0.8
    // after scaling.
    const double k = style.pixelSize / kDesign;
    if (style.tracking != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking / k);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF box = path.boundingRect();
    double sx = k;
    // Only the horizontal scale shrinks, so a squeezed line keeps its height. Text added at y 0
    // keeps its baseline at centre.y().
    if (maxWidth > 0 && box.width() * k > maxWidth)
        sx = maxWidth / box.width();
    QTransform t;
    t.translate(centre.x() - (box.left() + box.width() / 2) * sx, centre.y());
    t.scale(sx, k);
    return t.map(path);
}

} // namespace assetgen
