/*
 * Paints the program icon at any size: a tilted indigo card with a gilded frame and an eight-point
 * star, a bulging grey stone over its soft shadow, and a red rune with a light and a dark offset
 * copy behind it. It also writes the same scene as SVG text and packs PNG images into a Windows
 * icon file. Every shape is laid out in one 256 x 256 box, and `renderIcon` scales the painter to
 * the image, so the painted and SVG icons share the same constants, star and stone outline.
 * `icoFile` stands apart and takes whatever images it is given.
 */
#include "icon.h"

#include "runeglyphs.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// Geometry in a 256 x 256 box, shared by the painted and the SVG icon.
constexpr double kCardCx = 162, kCardCy = 100, kCardW = 116, kCardH = 176, kCardTilt = 14;
constexpr double kStoneCx = 104, kStoneCy = 150, kStoneRx = 78, kStoneRy = 82, kStoneTilt = -12;
constexpr double kGlyphH = 100;

// Rune stroke width in box units; small icons need strokes of at least ~1.7 pixels.
double glyphWidth(int size) {
    // The width is 1.7 box units times 256 / size, so after the painter scales by size / 256 it is
    // always 1.7 pixels: size 16 gives 27.2 units, while at size 256 the floor of 17 wins.
    return std::max(17.0, 1.7 * 256.0 / size);
}

// Builds 16 corners 22.5 degrees apart. Even corners sit at `r1` as the tips and odd ones at `r2`
// as the notches; starting at -90 degrees puts the first tip straight up, since y grows downward.
QPainterPath eightPointStar(QPointF c, double r1, double r2) {
    QPainterPath s;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 3.14159265358979323846 / 8 - 3.14159265358979323846 / 2;
        const double r = (i % 2) ? r2 : r1;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// A river stone: an ellipse pushed a little out of true.
QPainterPath stoneOutline() {
    // One radial scale per vertex, 45 degrees apart; editing one changes both the painted and the
    // SVG stone.
    constexpr double bulge[] = {1.0, 0.96, 1.03, 0.99, 1.02, 0.95, 1.01, 1.04};
    std::vector<QPointF> pts;
    const double tilt = kStoneTilt * 3.14159265358979323846 / 180;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979323846 / 4;
        // Each ellipse point is scaled by its bulge, then rotated by the tilt about the stone's
        // centre.
        const double x = kStoneRx * bulge[i] * std::cos(a), y = kStoneRy * bulge[i] * std::sin(a);
        pts.emplace_back(kStoneCx + x * std::cos(tilt) - y * std::sin(tilt),
                         kStoneCy + x * std::sin(tilt) + y * std::cos(tilt));
    }
    QPainterPath path(pts[0]);
    for (std::size_t i = 0; i < 8; ++i) {
        const QPointF p0 = pts[(i + 7) % 8], p1 = pts[i], p2 = pts[(i + 1) % 8],
                      p3 = pts[(i + 2) % 8];
        // Catmull-Rom to Bezier: control points one sixth of the neighbours' span from each end
        // give a smooth closed curve through all eight points, with indices wrapping modulo 8 so
        // the last segment returns to `pts[0]`.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// Writes SVG path data with one decimal per coordinate. A curve in a QPainterPath is three
// elements: the first control point, then two data elements for the second control point and the
// end, which `i += 2` consumes.
QByteArray svgPath(const QPainterPath& path) {
    QByteArray d;
    auto n = [](double v) { return QByteArray::number(v, 'f', 1); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += "M" + n(e.x) + ' ' + n(e.y) + ' ';
        } else if (e.isLineTo()) {
            d += "L" + n(e.x) + ' ' + n(e.y) + ' ';
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            d += "C" + n(e.x) + ' ' + n(e.y) + ' ' + n(c2.x) + ' ' + n(c2.y) + ' ' + n(to.x) + ' ' +
                 n(to.y) + ' ';
            i += 2;
        }
    }
    // Drops the space left after the last command.
    return d.trimmed();
}

QPainterPath glyph() {
    // Both icon forms take their rune from this one call, so the painted and SVG runes match.
    return runePath(runeGlyph(QStringLiteral("Algiz")), QPointF(kStoneCx, kStoneCy + 2), kGlyphH);
}

} // namespace

QImage renderIcon(int size, int pixelRatio) {
    // Stroke weights follow the logical size; the ratio only adds pixels.
    const int pixels = size * pixelRatio;
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 256.0, pixels / 256.0);
    // True for 16, 22 and 24: a thicker gold frame, a larger star and no relief copies of the
    // rune.
    const bool small = size <= 24;

    // The card, tilted behind the stone.
    p.save();
    // Translating before rotating turns the card about its own centre; the star's (6, -40) is in
    // card coordinates.
    p.translate(kCardCx, kCardCy);
    p.rotate(kCardTilt);
    QLinearGradient cardFill(0, -kCardH / 2, 0, kCardH / 2);
    cardFill.setColorAt(0, QColor(52, 64, 150));
    cardFill.setColorAt(1, QColor(27, 32, 84));
    // 256 / size box units is one pixel, so a 16-pixel icon gets a 1-pixel outline and large ones
    // a 4-unit outline.
    p.setPen(QPen(QColor(20, 22, 48), std::max(4.0, 256.0 / size)));
    p.setBrush(cardFill);
    p.drawRoundedRect(QRectF(-kCardW / 2, -kCardH / 2, kCardW, kCardH), 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 182, 72), small ? 12 : 6));
    p.drawRoundedRect(QRectF(-kCardW / 2 + 12, -kCardH / 2 + 12, kCardW - 24, kCardH - 24), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(243, 217, 138));
    p.drawPath(eightPointStar(QPointF(6, -40), small ? 34 : 28, small ? 14 : 10));
    p.restore();

    // The stone's shadow, then the stone.
    QRadialGradient shadow(QPointF(kStoneCx + 8, kStoneCy + 14), kStoneRx * 1.15);
    // Inside 0.75 of the radius the first stop's colour fills solidly; from there it fades to
    // clear at the rim.
    shadow.setColorAt(0.75, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(kStoneCx + 8, kStoneCy + 14), kStoneRx * 1.12, kStoneRy * 1.06);

    // The focal point sits above and left of the centre, so the highlight falls on the upper left.
    QRadialGradient stone(QPointF(kStoneCx - 26, kStoneCy - 34), kStoneRx * 1.45,
                          QPointF(kStoneCx - 30, kStoneCy - 42));
    stone.setColorAt(0, QColor(234, 232, 224));
    stone.setColorAt(0.5, QColor(170, 168, 160));
    stone.setColorAt(1, QColor(96, 95, 92));
    p.setPen(QPen(QColor(52, 52, 54), std::max(4.0, 1.1 * 256.0 / size)));
    p.setBrush(stone);
    p.drawPath(stoneOutline());

    const QPainterPath g = glyph();
    const double w = glyphWidth(size);
    // A light copy shifted down-right and a dark copy shifted up-left go under the red stroke;
    // small sizes draw only the red stroke.
    if (!small) {
        p.strokePath(g.translated(2.5, 3),
                     QPen(QColor(236, 238, 236), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.strokePath(g.translated(-1.5, -2),
                     QPen(QColor(60, 62, 66), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    }
    p.strokePath(g, QPen(QColor(142, 40, 22), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // Ends painting so the image is no longer held by the painter before it is returned.
    p.end();
    return img;
}

// Mirrors `renderIcon` at size 256: the large-icon star radii, a 6-wide frame, a 4-wide card
// outline, rune width 17 and the same relief offsets, with the same colours in hex (52, 64, 150 is
// #344096). The shadow's 0.35 opacity is alpha 90 out of 255.
QByteArray iconSvg() {
    const QPainterPath g = glyph();
    QByteArray d;
    for (int i = 0; i < g.elementCount(); ++i) {
        const QPainterPath::Element e = g.elementAt(i);
        // Each rune element is written as a move or a line.
        d += (e.isMoveTo() ? "M" : "L") + QByteArray::number(e.x, 'f', 1) + ' ' +
             QByteArray::number(e.y, 'f', 1) + ' ';
    }
    d = d.trimmed();
    QByteArray star;
    {
        const QPainterPath s = eightPointStar(QPointF(6, -40), 28, 10);
        for (int i = 0; i < s.elementCount(); ++i) {
            const QPainterPath::Element e = s.elementAt(i);
            // The star has only straight edges, so every element after the first is a line; `Z`
            // closes it.
            star += (i == 0 ? "M" : "L") + QByteArray::number(e.x, 'f', 1) + ' ' +
                    QByteArray::number(e.y, 'f', 1) + ' ';
        }
        star += 'Z';
    }
    // Six significant digits print whole numbers bare, so 162 becomes "162" and -58 becomes "-58".
    auto n = [](double v) { return QByteArray::number(v, 'g', 6); };
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
           "  <title>Kestra Orvalin</title>\n"
           "  <defs>\n"
           "    <linearGradient id=\"card\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
           "      <stop offset=\"0\" stop-color=\"#344096\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#1b2054\"/>\n"
           "    </linearGradient>\n"
           "    <radialGradient id=\"stone\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
           n(kStoneCx - 26) + "\" cy=\"" + n(kStoneCy - 34) + "\" fx=\"" + n(kStoneCx - 30) +
           "\" fy=\"" + n(kStoneCy - 42) + "\" r=\"" + n(kStoneRx * 1.45) +
           "\">\n"
           "      <stop offset=\"0\" stop-color=\"#eae8e0\"/>\n"
           "      <stop offset=\"0.5\" stop-color=\"#aaa8a0\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#605f5c\"/>\n"
           "    </radialGradient>\n"
           "    <radialGradient id=\"shadow\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
           n(kStoneCx + 8) + "\" cy=\"" + n(kStoneCy + 14) + "\" r=\"" + n(kStoneRx * 1.15) +
           "\">\n"
           "      <stop offset=\"0.75\" stop-color=\"#000\" stop-opacity=\"0.35\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0\"/>\n"
           "    </radialGradient>\n"
           "  </defs>\n";
    // Translate then rotate, the same order as the painter's, so the card lands where the painted
    // one does.
    svg += "  <g transform=\"translate(" + n(kCardCx) + ' ' + n(kCardCy) + ") rotate(" +
           n(kCardTilt) + ")\">\n";
    svg += "    <rect x=\"" + n(-kCardW / 2) + "\" y=\"" + n(-kCardH / 2) + "\" width=\"" +
           n(kCardW) + "\" height=\"" + n(kCardH) +
           "\" rx=\"12\" fill=\"url(#card)\" stroke=\"#141630\" stroke-width=\"4\"/>\n";
    svg += "    <rect x=\"" + n(-kCardW / 2 + 12) + "\" y=\"" + n(-kCardH / 2 + 12) +
           "\" width=\"" + n(kCardW - 24) + "\" height=\"" + n(kCardH - 24) +
           "\" rx=\"6\" fill=\"none\" stroke=\"#e2b648\" stroke-width=\"6\"/>\n";
    svg += "    <path d=\"" + star + "\" fill=\"#f3d98a\"/>\n  </g>\n";
    svg += "  <ellipse cx=\"" + n(kStoneCx + 8) + "\" cy=\"" + n(kStoneCy + 14) + "\" rx=\"" +
           n(kStoneRx * 1.12) + "\" ry=\"" + n(kStoneRy * 1.06) + "\" fill=\"url(#shadow)\"/>\n";
    svg += "  <path d=\"" + svgPath(stoneOutline()) +
           "\" fill=\"url(#stone)\" stroke=\"#343436\" stroke-width=\"4\"/>\n";
    const QByteArray w = n(glyphWidth(256));
    // Opens by closing the `d` attribute's quote and ends inside `stroke="`, so each use below
    // appends its colour and closes the tag.
    const QByteArray stroke = "\" fill=\"none\" stroke-width=\"" + w +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"miter\" stroke=\"";
    // Same order as the painted icon: light copy, dark copy, then red on top.
    svg += "  <path transform=\"translate(2.5 3)\" d=\"" + d + stroke + "#eceeec\"/>\n";
    svg += "  <path transform=\"translate(-1.5 -2)\" d=\"" + d + stroke + "#3c3e42\"/>\n";
    svg += "  <path d=\"" + d + stroke + "#8e2816\"/>\n";
    svg += "</svg>\n";
    return svg;
}

// Each image is first encoded as PNG, then the output gets a 6-byte header (reserved, type 1,
// count), one 16-byte directory entry per image and the PNG data in the same order. Heights are
// taken from widths, so images must be square.
QByteArray icoFile(const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& img : images) {
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "png");
        pngs.push_back(bytes);
    }
    QByteArray out;
    auto u16 = [&out](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto u32 = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    u16(0);
    u16(1); // icon
    u16(quint16(images.size()));
    // Data starts after the header and directory: with 7 images, 6 + 7 * 16 = 118.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int s = images[i].width();
        // A size byte holds 0 to 255, so widths of 256 or more are written as 0.
        out.append(char(s >= 256 ? 0 : s)); // 0 means 256
        out.append(char(s >= 256 ? 0 : s));
        out.append(char(0)); // no palette
        out.append(char(0));
        u16(1);  // colour planes
        u16(32); // bits per pixel
        // Each entry records its PNG's length and start; `offset` then moves past it, matching the
        // order the PNGs are appended below.
        u32(quint32(pngs[i].size()));
        u32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out += png;
    return out;
}

} // namespace assetgen
