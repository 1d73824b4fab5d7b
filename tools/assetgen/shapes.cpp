/*
 * Builds the path geometry and brushes the emblem drawing uses, plus the common ink outline. The
 * path builders only return a new QPainterPath and leave the painter alone. ink is the one helper
 * here that sets brush and pen and draws, using the outline from inkPen. The gradient helpers take
 * their coordinates in the painter's own units.
 */
#include "shapes.h"

#include "palette.h"
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::draw {

// The first point starts the path, the rest are joined by lines, and the path is closed back to
// the first.
QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath smooth(std::initializer_list<QPointF> list, bool closed) {
    const std::vector<QPointF> pts(list);
    const int n = int(pts.size());
    QPainterPath path(pts[0]);
    // Closed curves wrap indices around the list. Open ones repeat the end points, so each end
    // tangent comes from its one neighbour.
    auto at = [&](int i) {
        if (closed)
            return pts[std::size_t((i + n) % n)];
        return pts[std::size_t(std::clamp(i, 0, n - 1))];
    };
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Converts Catmull-Rom to Bezier: each segment from p1 to p2 places its controls one sixth
        // of the neighbouring chord away. For open points A, B, C there are two segments, and the
        // first has p0 = p1 = A.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath rect(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath circle(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath starPath(QPointF c, double outer, double inner, int points, double rotation) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // 2·points vertices alternate between outer and inner radius every 180/points degrees.
        // Since y grows downward, rotation -90 puts the first tip straight up.
        const double a = (rotation + i * 180.0 / points) * kPi / 180;
        const double r = (i % 2) ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath crescent(QPointF c, double r, QPointF bite) {
    // The removed disc has radius 0.95·r, so a zero bite leaves a ring 0.05·r thick.
    return circle(c, r).subtracted(circle(c + bite, r * 0.95));
}

QPainterPath lemniscate(QPointF c, double a, double b) {
    QPainterPath path;
    // Bernoulli's lemniscate sampled at 97 points. The last point, at t = 2π, lands on the first,
    // so the curve closes without closeSubpath. It reaches ±a in x; because y is scaled by 2b, the
    // actual half height is about 0.71·b.
    for (int i = 0; i <= 96; ++i) {
        const double t = i * 2 * kPi / 96;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(c.x() + a * std::cos(t) / d,
                         c.y() + b * 2 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

QPainterPath cloud(QPointF c, double w, double h, std::uint64_t seed) {
    Rng r(seed);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, w * 0.5, h * 0.32);
    const int lobes = 5;
    // Five lobes spread over the middle 84% of the width, largest in the centre: 0.37·h at the
    // ends and 0.52·h in the middle. Each is varied by -15% to +10% and raised by 0.45 of its
    // radius.
    for (int i = 0; i < lobes; ++i) {
        const double t = (i + 0.5) / lobes;
        const double x = c.x() - w * 0.42 + w * 0.84 * t;
        const double rr = h * (0.30 + 0.22 * std::sin(t * kPi)) * r.range(0.85, 1.1);
        path.addEllipse(QPointF(x, c.y() - rr * 0.45), rr, rr);
    }
    // Winding fill and simplified merge the overlapping ellipses into one outline, so the ink pen
    // does not trace the lobes' inner arcs.
    return path.simplified();
}

QPainterPath rays(QPointF c, double inner, double outer, int count, bool wavy) {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        // Rays start pointing up, and each base spans 0.55 of its angular slot. Straight rays
        // reach 92% of outer. When wavy, every odd ray reaches outer along two curves whose
        // controls lean to one side, so it bends like a flame.
        const double a = i * 2 * kPi / count - kPi / 2;
        const double half = kPi / count * 0.55;
        const bool flame = wavy && (i % 2 == 1);
        const double len = flame ? outer : outer * 0.92;
        QPainterPath ray;
        const QPointF tip(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
        const QPointF l(c.x() + inner * std::cos(a - half), c.y() + inner * std::sin(a - half));
        const QPointF rt(c.x() + inner * std::cos(a + half), c.y() + inner * std::sin(a + half));
        ray.moveTo(l);
        if (flame) {
            const double mid = (inner + len) / 2;
            const QPointF m1(c.x() + mid * std::cos(a - half * 1.1),
                             c.y() + mid * std::sin(a - half * 1.1));
            const QPointF m2(c.x() + mid * std::cos(a + half * 0.2),
                             c.y() + mid * std::sin(a + half * 0.2));
            ray.quadTo(m1, tip);
            ray.quadTo(m2, rt);
        } else {
            ray.lineTo(tip);
            ray.lineTo(rt);
        }
        ray.closeSubpath();
        path.addPath(ray);
    }
    return path;
}

QPainterPath flame(QPointF b, double w, double h, double lean) {
    // The outline rises from the left of the base to a tip lean units sideways and h up, then
    // comes down the right side. A curve bowing 0.3·w below the base returns to the start.
    QPainterPath path(QPointF(b.x() - w / 2, b.y()));
    path.cubicTo(QPointF(b.x() - w / 2, b.y() - h * 0.5),
                 QPointF(b.x() + lean - w * 0.1, b.y() - h * 0.7),
                 QPointF(b.x() + lean, b.y() - h));
    path.cubicTo(QPointF(b.x() + lean * 0.4 + w * 0.35, b.y() - h * 0.6),
                 QPointF(b.x() + w / 2, b.y() - h * 0.4), QPointF(b.x() + w / 2, b.y()));
    path.quadTo(QPointF(b.x(), b.y() + w * 0.3), QPointF(b.x() - w / 2, b.y()));
    return path;
}

QPen inkPen(double width) {
    return QPen(pal::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void ink(QPainter& p, const QPainterPath& path, const QBrush& fill, double width) {
    p.setBrush(fill);
    // A width of zero or less draws the fill only.
    p.setPen(width > 0 ? inkPen(width) : QPen(Qt::NoPen));
    p.drawPath(path);
}

QLinearGradient vertical(double y0, double y1, const QColor& a, const QColor& b) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient horizontal(double x0, double x1, const QColor& a, const QColor& b) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient shaded(const QRectF& box, const QColor& c, double depth) {
    QLinearGradient g(box.topLeft(), box.bottomRight());
    // depth is a fraction: at 0.22 the upper-left end uses lighter(122) and the other end
    // darker(122), truncated to a whole percent.
    g.setColorAt(0, c.lighter(int(100 + depth * 100)));
    g.setColorAt(1, c.darker(int(100 + depth * 100)));
    return g;
}

} // namespace assetgen::draw
