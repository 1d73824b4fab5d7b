// Backgrounds, people and fittings shared by the emblems: sky, ground, heads, robes, pillars.
#include "palette.h"
#include "raster.h"
#include "shapes.h"

#include <cmath>
#include <vector>

namespace assetgen::draw {

// Covers the whole panel, kPanelW by kPanelH, with one vertical gradient from top to bottom.
void sky(QPainter& p, const QColor& top, const QColor& bottom) {
    p.fillRect(QRectF(0, 0, kPanelW, kPanelH), vertical(0, kPanelH, top, bottom));
}

void scatterStars(QPainter& p, const QRectF& area, int count, std::uint64_t seed,
                  const QColor& colour, double size) {
    // Each star takes five draws in a fixed order (x, y, size, alpha, rotation), so the same seed
    // and count repeat the same sky. Stars have four points, with the first tip near straight up
    // and turned by up to 10 degrees either way. The outer radius is 1.6 and the inner 0.45 times
    // the star's size.
    Rng r(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(r.range(area.left(), area.right()), r.range(area.top(), area.bottom()));
        const double s = size * r.range(0.5, 1.2);
        QColor col = colour;
        col.setAlphaF(r.range(0.55, 1.0));
        p.setBrush(col);
        p.drawPath(starPath(c, s * 1.6, s * 0.45, 4, r.range(-10, 10) - 90));
    }
}

void ground(QPainter& p, double y, const QColor& top, const QColor& bottom, double wobble,
            std::uint64_t seed) {
    Rng r(seed);
    // The shape starts below the bottom-left corner and ends below the bottom-right, so the band
    // fills down to the panel's foot.
    QPainterPath g(QPointF(-2, kPanelH + 2));
    // Seven edge points span from 2 units left of the panel to 2 units right of it, about 20.7
    // apart at a width of 120. Each is moved up or down by at most wobble.
    const int n = 6;
    std::vector<QPointF> pts;
    for (int i = 0; i <= n; ++i)
        pts.emplace_back(-2 + (kPanelW + 4) * i / n, y + r.range(-wobble, wobble));
    g.lineTo(pts[0]);
    // Control points sit at the thirds between neighbours and at each end point's own height. The
    // edge is therefore level at every point and joins without kinks.
    for (int i = 1; i <= n; ++i) {
        const QPointF a = pts[std::size_t(i - 1)], b = pts[std::size_t(i)];
        g.cubicTo(QPointF((a.x() * 2 + b.x()) / 3, a.y()), QPointF((a.x() + b.x() * 2) / 3, b.y()),
                  b);
    }
    g.lineTo(kPanelW + 2, kPanelH + 2);
    g.closeSubpath();
    // The gradient starts at the highest point the edge can reach.
    ink(p, g, vertical(y - wobble, kPanelH, top, bottom), 0.6);
}

void mountains(QPainter& p, double baseY, double peakY, const QColor& fill, std::uint64_t seed) {
    Rng r(seed);
    QPainterPath m(QPointF(-2, baseY));
    double x = -2;
    bool up = true;
    // Vertices alternate between peaks in the upper 45% of the band and valleys from 55% down to 2
    // units above baseY, so peaks and valleys never overlap. With baseY 100 and peakY 60, peaks
    // fall in 60..78 and valleys in 82..98. Steps of 10 to 20 units continue until x passes the
    // right edge, so the last vertex may lie beyond it.
    while (x < kPanelW + 2) {
        x += r.range(10, 20);
        const double y = up ? r.range(peakY, peakY + (baseY - peakY) * 0.45)
                            : r.range(peakY + (baseY - peakY) * 0.55, baseY - 2);
        m.lineTo(x, y);
        up = !up;
    }
    m.lineTo(kPanelW + 2, baseY);
    m.closeSubpath();
    ink(p, m, vertical(peakY, baseY, fill.lighter(115), fill.darker(110)), 0.5);
}

void head(QPainter& p, QPointF c, double r, const QColor& hair, bool longHair, bool beard) {
    // Drawing order sets the layering: long hair behind the face, then the face, the beard over
    // its lower half, the fringe, and the eyes last.
    if (longHair) {
        // Falls to the shoulders at the sides, clear of the chin.
        const QPainterPath back = smooth({{c.x() - r * 1.2, c.y() + r * 1.9},
                                          {c.x() - r * 1.25, c.y() - r * 0.2},
                                          {c.x(), c.y() - r * 1.25},
                                          {c.x() + r * 1.25, c.y() - r * 0.2},
                                          {c.x() + r * 1.2, c.y() + r * 1.9},
                                          {c.x() + r * 0.55, c.y() + r * 1.6},
                                          {c.x(), c.y() + r * 0.6},
                                          {c.x() - r * 0.55, c.y() + r * 1.6}},
                                         true);
        ink(p, back, hair, 0.5);
    }
    // The face is an ellipse 0.86·r wide and r tall, shaded slightly darker toward the chin.
    ink(p, ellipse(c, r * 0.86, r),
        vertical(c.y() - r, c.y() + r, pal::flesh, pal::flesh.darker(112)), 0.55);
    if (beard) {
        QPainterPath b = smooth({{c.x() - r * 0.85, c.y()},
                                 {c.x() - r * 0.7, c.y() + r * 1.5},
                                 {c.x(), c.y() + r * 2.2},
                                 {c.x() + r * 0.7, c.y() + r * 1.5},
                                 {c.x() + r * 0.85, c.y()},
                                 {c.x(), c.y() + r * 0.55}},
                                true);
        ink(p, b, hair, 0.5);
    }
    // Hair over the brow.
    QPainterPath top;
    // The fringe is a closed lens: an outer arch rising above the head and an inner curve
    // returning through 0.6·r above centre, so the forehead below stays visible.
    top.moveTo(c.x() - r * 0.9, c.y() - r * 0.05);
    top.cubicTo(QPointF(c.x() - r * 1.0, c.y() - r * 1.35),
                QPointF(c.x() + r * 1.0, c.y() - r * 1.35),
                QPointF(c.x() + r * 0.9, c.y() - r * 0.05));
    top.cubicTo(QPointF(c.x() + r * 0.6, c.y() - r * 0.6),
                QPointF(c.x() - r * 0.6, c.y() - r * 0.6),
                QPointF(c.x() - r * 0.9, c.y() - r * 0.05));
    ink(p, top, hair, 0.5);
    // Closed eyes, a quiet face.
    p.setPen(QPen(pal::ink, r * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x() - r * 0.45, c.y() + r * 0.1),
               QPointF(c.x() - r * 0.15, c.y() + r * 0.1));
    p.drawLine(QPointF(c.x() + r * 0.15, c.y() + r * 0.1),
               QPointF(c.x() + r * 0.45, c.y() + r * 0.1));
}

void limb(QPainter& p, const QPainterPath& line, double width, const QColor& colour) {
    // The stroke is drawn twice: first in ink 1.1 wider, then in colour on top, leaving an ink rim
    // about 0.55 wide on each side. Afterwards the painter keeps the colour pen and no brush.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ink, width + 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

QPainterPath crownPath(QPointF base, double w, double h, int points) {
    QPainterPath c(QPointF(base.x() - w / 2, base.y()));
    const double band = h * 0.4;
    // 2·points + 1 vertices run evenly across the width. Even ones are tips at full height, odd
    // ones dip to the band at 0.4·h, and the two end tips are lowered to 0.85·h. With points 3, x
    // steps by w/6 and the tips at i = 2 and 4 reach h.
    for (int i = 0; i <= 2 * points; ++i) {
        const double x = base.x() - w / 2 + w * i / (2 * points);
        const double y = (i % 2) ? base.y() - band : base.y() - h;
        if (i % 2 == 0 && (i == 0 || i == 2 * points))
            c.lineTo(x, base.y() - h * 0.85);
        else
            c.lineTo(x, y);
    }
    c.lineTo(base.x() + w / 2, base.y());
    c.closeSubpath();
    return c;
}

QRadialGradient goldBall(QPointF c, double r) {
    // The gradient centre is moved up and left by 0.3·r and its radius is 1.3·r. The white
    // highlight therefore sits upper left, and the gold reaches past the shape's rim.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, pal::white);
    g.setColorAt(0.35, pal::goldLight);
    g.setColorAt(1, pal::gold);
    return g;
}

// colour is taken by value, so setting its alpha leaves the caller's colour unchanged. The spot
// fades from alpha at c to clear at r.
void glow(QPainter& p, QPointF c, double r, QColor colour, double alpha) {
    QRadialGradient g(c, r);
    colour.setAlphaF(alpha);
    g.setColorAt(0, colour);
    colour.setAlphaF(0);
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void pillar(QPainter& p, const QRectF& s, const QColor& colour) {
    // Horizontal gradient coordinates are absolute, so the shaft and the wider capital and base
    // slabs all share one light-to-dark band across x.
    const QLinearGradient g =
        horizontal(s.left(), s.right(), colour.lighter(135), colour.darker(135));
    ink(p, rect(s), g, 0.6);
    // The capital is a slab 4 tall and 5 wider, topped by one 2.5 tall and 3 wider; the base slab
    // below is 4 tall. These are drawn after the shaft so they cover its ends.
    ink(p, rect(QRectF(s.left() - 2.5, s.top() - 4, s.width() + 5, 4)), g, 0.6);
    ink(p, rect(QRectF(s.left() - 1.5, s.top() - 6.5, s.width() + 3, 2.5)), g, 0.5);
    ink(p, rect(QRectF(s.left() - 2.5, s.bottom(), s.width() + 5, 4)), g, 0.6);
}

QPainterPath robe(QPointF neck, double shoulder, double hem, double hemY) {
    // h is the drop from neck to hem. Fractions of it put the shoulder turn a quarter of the way
    // down and the flare six tenths of the way down.
    const double h = hemY - neck.y();
    QPainterPath path(QPointF(neck.x() - shoulder * 0.35, neck.y()));
    path.cubicTo(QPointF(neck.x() - shoulder, neck.y()),
                 QPointF(neck.x() - shoulder, neck.y() + h * 0.1),
                 QPointF(neck.x() - shoulder * 0.95, neck.y() + h * 0.25));
    path.cubicTo(QPointF(neck.x() - shoulder * 0.9, neck.y() + h * 0.6),
                 QPointF(neck.x() - hem, hemY - h * 0.2), QPointF(neck.x() - hem, hemY));
    // The hem bows 2 units below hemY at the centre. The right side mirrors the left, and closing
    // the path runs straight across the neckline.
    path.quadTo(QPointF(neck.x(), hemY + 2), QPointF(neck.x() + hem, hemY));
    path.cubicTo(QPointF(neck.x() + hem, hemY - h * 0.2),
                 QPointF(neck.x() + shoulder * 0.9, neck.y() + h * 0.6),
                 QPointF(neck.x() + shoulder * 0.95, neck.y() + h * 0.25));
    path.cubicTo(QPointF(neck.x() + shoulder, neck.y() + h * 0.1),
                 QPointF(neck.x() + shoulder, neck.y()),
                 QPointF(neck.x() + shoulder * 0.35, neck.y()));
    path.closeSubpath();
    return path;
}

} // namespace assetgen::draw
