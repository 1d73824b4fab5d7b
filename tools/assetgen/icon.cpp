#include "icon.h"

#include "runeglyphs.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Geometry in a 256 x 256 box, shared by the painted and the SVG icon.
constexpr double kCardCx = 162, kCardCy = 100, kCardW = 116, kCardH = 176, kCardTilt = 14;
constexpr double kStoneCx = 106, kStoneCy = 160, kStoneRx = 80, kStoneRy = 86, kStoneTilt = -12;
constexpr double kGlyphH = 104;

// Rune stroke width in box units; small icons need strokes of at least ~1.7 pixels.
double glyphWidth(int size) {
    return std::max(17.0, 1.7 * 256.0 / size);
}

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

QPainterPath glyph() {
    return runePath(runeGlyph(QStringLiteral("Algiz")), QPointF(kStoneCx, kStoneCy + 2), kGlyphH);
}

} // namespace

QImage renderIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const bool small = size <= 24;

    // The card, tilted behind the stone.
    p.save();
    p.translate(kCardCx, kCardCy);
    p.rotate(kCardTilt);
    QLinearGradient cardFill(0, -kCardH / 2, 0, kCardH / 2);
    cardFill.setColorAt(0, QColor(52, 64, 150));
    cardFill.setColorAt(1, QColor(27, 32, 84));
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
    shadow.setColorAt(0.75, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(kStoneCx + 8, kStoneCy + 14), kStoneRx * 1.12, kStoneRy * 1.06);

    p.save();
    p.translate(kStoneCx, kStoneCy);
    p.rotate(kStoneTilt);
    QRadialGradient stone(QPointF(-28, -34), kStoneRx * 1.5, QPointF(-30, -40));
    stone.setColorAt(0, QColor(226, 228, 224));
    stone.setColorAt(0.55, QColor(160, 165, 168));
    stone.setColorAt(1, QColor(92, 97, 104));
    p.setPen(QPen(QColor(50, 54, 60), std::max(4.0, 1.1 * 256.0 / size)));
    p.setBrush(stone);
    p.drawEllipse(QPointF(0, 0), kStoneRx, kStoneRy);
    p.restore();

    const QPainterPath g = glyph();
    const double w = glyphWidth(size);
    if (!small) {
        p.strokePath(g.translated(2.5, 3),
                     QPen(QColor(236, 238, 236), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.strokePath(g.translated(-1.5, -2),
                     QPen(QColor(60, 62, 66), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    }
    p.strokePath(g, QPen(QColor(142, 40, 22), w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.end();
    return img;
}

QByteArray iconSvg() {
    const QPainterPath g = glyph();
    QByteArray d;
    for (int i = 0; i < g.elementCount(); ++i) {
        const QPainterPath::Element e = g.elementAt(i);
        d += (e.isMoveTo() ? "M" : "L") + QByteArray::number(e.x, 'f', 1) + ' ' +
             QByteArray::number(e.y, 'f', 1) + ' ';
    }
    d = d.trimmed();
    QByteArray star;
    {
        const QPainterPath s = eightPointStar(QPointF(6, -40), 28, 10);
        for (int i = 0; i < s.elementCount(); ++i) {
            const QPainterPath::Element e = s.elementAt(i);
            star += (i == 0 ? "M" : "L") + QByteArray::number(e.x, 'f', 1) + ' ' +
                    QByteArray::number(e.y, 'f', 1) + ' ';
        }
        star += 'Z';
    }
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
           "    <radialGradient id=\"stone\" gradientUnits=\"userSpaceOnUse\" cx=\"-28\" "
           "cy=\"-34\" fx=\"-30\" fy=\"-40\" r=\"" +
           n(kStoneRx * 1.5) +
           "\">\n"
           "      <stop offset=\"0\" stop-color=\"#e2e4e0\"/>\n"
           "      <stop offset=\"0.55\" stop-color=\"#a0a5a8\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#5c6168\"/>\n"
           "    </radialGradient>\n"
           "    <radialGradient id=\"shadow\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
           n(kStoneCx + 8) + "\" cy=\"" + n(kStoneCy + 14) + "\" r=\"" + n(kStoneRx * 1.15) +
           "\">\n"
           "      <stop offset=\"0.75\" stop-color=\"#000\" stop-opacity=\"0.35\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0\"/>\n"
           "    </radialGradient>\n"
           "  </defs>\n";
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
    svg += "  <g transform=\"translate(" + n(kStoneCx) + ' ' + n(kStoneCy) + ") rotate(" +
           n(kStoneTilt) + ")\">\n";
    svg += "    <ellipse cx=\"0\" cy=\"0\" rx=\"" + n(kStoneRx) + "\" ry=\"" + n(kStoneRy) +
           "\" fill=\"url(#stone)\" stroke=\"#32363c\" stroke-width=\"4\"/>\n  </g>\n";
    const QByteArray w = n(glyphWidth(256));
    const QByteArray stroke = "\" fill=\"none\" stroke-width=\"" + w +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"miter\" stroke=\"";
    svg += "  <path transform=\"translate(2.5 3)\" d=\"" + d + stroke + "#eceeec\"/>\n";
    svg += "  <path transform=\"translate(-1.5 -2)\" d=\"" + d + stroke + "#3c3e42\"/>\n";
    svg += "  <path d=\"" + d + stroke + "#8e2816\"/>\n";
    svg += "</svg>\n";
    return svg;
}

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
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int s = images[i].width();
        out.append(char(s >= 256 ? 0 : s)); // 0 means 256
        out.append(char(s >= 256 ? 0 : s));
        out.append(char(0)); // no palette
        out.append(char(0));
        u16(1);  // colour planes
        u16(32); // bits per pixel
        u32(quint32(pngs[i].size()));
        u32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out += png;
    return out;
}

} // namespace assetgen
