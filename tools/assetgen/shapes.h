#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <initializer_list>

// Drawing helpers shared by the card emblems, so the whole deck has one hand: flat colour
// with a soft gradient, outlined in dark ink.
namespace assetgen::draw {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kPanelW = 120, kPanelH = 180;

QPainterPath polygon(std::initializer_list<QPointF> pts);
// A curve through the points (Catmull-Rom), closed or open.
QPainterPath smooth(std::initializer_list<QPointF> pts, bool closed);
QPainterPath rect(const QRectF& r);
QPainterPath circle(QPointF c, double r);
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath starPath(QPointF c, double outer, double inner, int points, double rotation = -90);
// A crescent: the disc at c minus the same disc shifted by `bite`.
QPainterPath crescent(QPointF c, double r, QPointF bite);
// The figure of eight lying on its side.
QPainterPath lemniscate(QPointF c, double halfWidth, double halfHeight);
QPainterPath cloud(QPointF c, double w, double h, std::uint64_t seed);
// Sun rays as one path of alternate straight and flame-like beams.
QPainterPath rays(QPointF c, double inner, double outer, int count, bool wavy);
QPainterPath flame(QPointF base, double w, double h, double lean);

QPen inkPen(double width = 0.7);
void ink(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = 0.7);
QLinearGradient vertical(double y0, double y1, const QColor& a, const QColor& b);
QLinearGradient horizontal(double x0, double x1, const QColor& a, const QColor& b);
// A lit gradient across a shape: light toward the upper left.
QLinearGradient shaded(const QRectF& box, const QColor& c, double depth = 0.22);

void sky(QPainter& p, const QColor& top, const QColor& bottom);
void scatterStars(QPainter& p, const QRectF& area, int count, std::uint64_t seed,
                  const QColor& colour, double size = 1.0);
// A ground band with a soft top edge.
void ground(QPainter& p, double y, const QColor& top, const QColor& bottom, double wobble,
            std::uint64_t seed);
void mountains(QPainter& p, double baseY, double peakY, const QColor& fill, std::uint64_t seed);

// A face with hair, seen from the front; `crownY` gives where headgear should sit.
void head(QPainter& p, QPointF c, double r, const QColor& hair, bool longHair = false,
          bool beard = false);
// An arm or a leg: a rounded stroke with an ink edge.
void limb(QPainter& p, const QPainterPath& line, double width, const QColor& colour);
// A crown band with `points` tips, standing on `base` (centre of its lower edge).
QPainterPath crownPath(QPointF base, double w, double h, int points);
// A gilded sphere fill for a shape centred at c.
QRadialGradient goldBall(QPointF c, double r);
// A soft light spot.
void glow(QPainter& p, QPointF c, double r, QColor colour, double alpha);
// A column with capital and base, lit from the left.
void pillar(QPainter& p, const QRectF& shaft, const QColor& colour);

// A long robe hanging from the shoulders at `neck` down to `hemY`.
QPainterPath robe(QPointF neck, double shoulder, double hem, double hemY);

} // namespace assetgen::draw
