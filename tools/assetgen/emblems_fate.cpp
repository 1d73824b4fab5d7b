// The Tower and the Wheel of Fortune: the cards of sudden change.
#include "emblems.h"
#include "figures.h"
#include "palette.h"
#include "raster.h"
#include "shapes.h"
#include "text.h"

#include <QTransform>

#include <cmath>

namespace assetgen::emblem {

using namespace draw;

namespace {

// A small figure falling head first, arms thrown out.
void fallingFigure(QPainter& p, QPointF headCentre, double lean, const QColor& clothes) {
    // Works in a frame centred on the head and rotated by lean degrees. Every limb and the torso
    // have negative local y, so the body is drawn above the head, upside down, before the frame is
    // restored.
    p.save();
    p.translate(headCentre);
    p.rotate(lean);
    // The two arms start beside the neck at y -6 and fling out sideways. The legs start at the
    // hip, y -15, and reach to about -27.
    limb(p, smooth({{-3, -6}, {-9, -3}, {-12, 2}}, false), 1.8, pal::flesh);
    limb(p, smooth({{3, -6}, {9, -9}, {11, -4}}, false), 1.8, pal::flesh);
    limb(p, smooth({{-2, -15}, {-3, -21}, {-6, -26}}, false), 2.2, pal::flesh);
    limb(p, smooth({{2, -15}, {4, -21}, {3, -27}}, false), 2.2, pal::flesh);
    ink(p, smooth({{-4, -4}, {4, -4}, {5, -12}, {3, -17}, {-3, -17}, {-5, -12}}, true),
        vertical(-17, -4, clothes.lighter(115), clothes.darker(110)), 0.5);
    // The head is drawn last at the origin so it covers the ends of the arms and the torso.
    head(p, QPointF(0, 0), 3.4, pal::brown);
    p.restore();
}

// which picks the sign: 0, 1 and 2 are the first three in the comment order. Any other value falls
// to the default case and draws the last one.
void symbol(QPainter& p, QPointF c, int which) {
    // The four alchemical signs on the wheel: mercury, sulphur, water, salt.
    p.save();
    p.translate(c);
    // NoBrush means every shape below is only stroked. The round caps and joins keep the small
    // strokes from ending in sharp corners.
    p.setPen(QPen(pal::indigo, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case 0:
        p.drawEllipse(QPointF(0, -0.5), 1.8, 1.8);
        // Qt arc angles are in 1/16 degree, so this starts at 200° and sweeps 140° to 340°. That
        // is the lower part of the 4.4 × 3.2 box, a cup whose bottom at y -2.0 meets the circle's
        // top at -2.3.
        p.drawArc(QRectF(-2.2, -5.2, 4.4, 3.2), 200 * 16, 140 * 16);
        p.drawLine(QPointF(0, 1.3), QPointF(0, 4.6));
        p.drawLine(QPointF(-1.5, 3), QPointF(1.5, 3));
        break;
    case 1:
        // A triangle from y -4.5 down to 0, then a cross below it. The stem runs to y 4.5 with a
        // bar at 2.4.
        p.drawPath(polygon({{0, -4.5}, {2.6, 0}, {-2.6, 0}}));
        p.drawLine(QPointF(0, 0), QPointF(0, 4.5));
        p.drawLine(QPointF(-1.8, 2.4), QPointF(1.8, 2.4));
        break;
    case 2:
        // Two parallel zigzags at y ±1.4. Each goes from x -3.2 through three peaks about 2.13
        // apart, roughly 6.4/3, at -2.14, 0 and 2.13, alternating 1.2 up and down, then ends at
        // 3.2.
        for (double y : {-1.4, 1.4}) {
            QPainterPath w(QPointF(-3.2, y));
            for (int k = 0; k < 3; ++k)
                w.lineTo(-3.2 + (k + 0.5) * 2.13, y + (k % 2 ? 1.2 : -1.2));
            w.lineTo(3.2, y);
            p.drawPath(w);
        }
        break;
    default:
        // A radius-3 circle split by its horizontal diameter.
        p.drawEllipse(QPointF(0, 0), 3, 3);
        p.drawLine(QPointF(-3, 0), QPointF(3, 0));
        break;
    }
    p.restore();
}

} // namespace

void tower(QPainter& p) {
    // The sky runs from a dark navy to a dull violet.
    sky(p, QColor(16, 18, 46), QColor(78, 66, 108));
    // Three clouds at x 20, 60 and 100, alternating between y 12 and 18. The last argument is 40,
    // 41 and 42, so each cloud gets a different one.
    for (int i = 0; i < 3; ++i)
        ink(p, cloud(QPointF(20 + i * 40, 12 + (i % 2) * 6), 56, 22, 40 + std::uint64_t(i)),
            vertical(0, 30, QColor(70, 72, 98), QColor(40, 40, 66)), 0);

    // The crag.
    ink(p,
        smooth({{-6, 184},
                {-6, 156},
                {16, 148},
                {36, 134},
                {60, 130},
                {86, 134},
                {104, 148},
                {126, 154},
                {126, 184}},
               true),
        vertical(130, 180, QColor(140, 118, 100), QColor(70, 56, 50)), 0.6);

    // The tower: rough-cut stone, windows ablaze.
    const QPainterPath body = polygon({{44, 138}, {76, 138}, {73, 54}, {47, 54}});
    // The stone gradient is kept in a variable because both the tower body and the battlement
    // below use it.
    const QLinearGradient stoneFill =
        horizontal(44, 76, QColor(200, 196, 204), QColor(110, 106, 122));
    ink(p, body, stoneFill, 0.7);
    // Clipped to the body so the mortar lines, which run from x 40 to 80, never spill past the
    // sloping sides.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(90, 86, 100), 0.45));
    // Fourteen courses 6 tall, from y 56 to 134. Vertical joints are 9 apart and start at 44 on
    // odd rows and 49 on even ones, so each course's joints are offset by 5 from the one above.
    for (int row = 0; row < 14; ++row) {
        const double y = 56 + row * 6;
        p.drawLine(QPointF(40, y), QPointF(80, y));
        for (double x = (row % 2) ? 44 : 49; x < 80; x += 9)
            p.drawLine(QPointF(x, y), QPointF(x, y + 6));
    }
    p.restore();
    // The base band spans y 48 to 55. Four 5-wide merlons at x 44, 53, 62 and 71 span y 44 to 49,
    // overlapping the band by 1 so simplified() can join them into one outline.
    QPainterPath battlement = rect(QRectF(44, 48, 32, 7));
    for (int k = 0; k < 4; ++k)
        battlement.addRect(QRectF(44 + k * 9, 44, 5, 5));
    ink(p, battlement.simplified(), stoneFill, 0.6);
    // The arched door spans x 55 to 65 from y 122 to the base at 138.
    ink(p, smooth({{55, 138}, {55, 126}, {60, 122}, {65, 126}, {65, 138}}, true),
        QColor(60, 40, 36), 0.5);

    // Each window gets a glow first, then its arched frame, spanning w ± 3 by w ± 5, and then a
    // flame inside it.
    const QPointF windows[] = {{60, 68}, {52, 94}, {68, 94}};
    for (const QPointF& w : windows) {
        glow(p, w, 11, pal::orange, 0.55);
        ink(p,
            smooth({{w.x() - 3, w.y() + 5},
                    {w.x() - 3, w.y() - 2},
                    {w.x(), w.y() - 5},
                    {w.x() + 3, w.y() - 2},
                    {w.x() + 3, w.y() + 5}},
                   true),
            vertical(w.y() - 5, w.y() + 5, pal::goldLight, pal::orange), 0.5);
        ink(p, flame(QPointF(w.x(), w.y() + 1), 5, 10, 2.5),
            vertical(w.y() - 10, w.y(), pal::goldLight, pal::orange), 0.4);
    }
    // Fire bursting from the top where the crown was.
    glow(p, QPointF(60, 44), 22, pal::orange, 0.6);
    // Five flames 6.5 apart from x 47 to 73. Heights alternate 13 and 19, and the last argument
    // runs from -3.2 to 3.2, symmetric about the middle flame.
    for (int k = 0; k < 5; ++k)
        ink(p, flame(QPointF(47 + k * 6.5, 49), 7, 13 + (k % 2) * 6, (k - 2) * 1.6),
            vertical(30, 50, pal::goldLight, QColor(214, 80, 40)), 0.45);

    // The crown, knocked off.
    p.save();
    // The crown is drawn about its own origin. It is moved to (88, 36) and tilted 34 degrees, off
    // to the tower's right.
    p.translate(88, 36);
    p.rotate(34);
    ink(p, crownPath(QPointF(0, 0), 22, 13, 3), goldBall(QPointF(0, -6), 12), 0.6);
    // Jewels at x -6, 0 and 6. k is non-zero only for the outer two, so they are blue and the
    // middle one is crimson.
    for (int k = -1; k <= 1; ++k)
        ink(p, circle(QPointF(k * 6, -2.6), 1.4), k ? pal::blue : pal::crimson, 0.3);
    p.restore();

    // The lightning bolt.
    const QPainterPath bolt = polygon({{2, 4},
                                       {18, 16},
                                       {14, 18},
                                       {34, 30},
                                       {30, 32},
                                       {58, 46},
                                       {26, 36},
                                       {30, 34},
                                       {8, 22},
                                       {12, 20}});
    // The bolt zigzags from the top-left at (2, 4) to its tip at (58, 46), beside the burning top.
    // The glow is centred at (30, 26), about midway along it.
    glow(p, QPointF(30, 26), 30, pal::paleSky, 0.45);
    ink(p, bolt, vertical(4, 46, pal::white, pal::goldLight), 0.55);

    // One figure falls on each side of the tower, tilted 24 and -18 degrees.
    fallingFigure(p, QPointF(24, 112), 24, pal::blue);
    fallingFigure(p, QPointF(97, 122), -18, pal::crimson);

    // Fourteen candidate embers. Any whose x falls strictly between 40 and 80 is skipped, which
    // keeps them off the tower's band, so fewer than 14 may be drawn.
    Rng r(77);
    for (int i = 0; i < 14; ++i) {
        const double x = r.range(6, 114), y = r.range(60, 128);
        if (x > 40 && x < 80)
            continue;
        ink(p, flame(QPointF(x, y), 2.6, -4.4, 0), vertical(y, y + 4, pal::goldLight, pal::orange),
            0.3);
    }
}

void wheelOfFortune(QPainter& p) {
    // The sky runs from a mid blue to a pale grey.
    sky(p, QColor(120, 158, 210), QColor(224, 232, 236));
    // The corner beings sit at the four corners, numbered 0 to 3: top-left, top-right,
    // bottom-left, bottom-right.
    figure::cornerBeing(p, QPointF(17, 14), 0);
    figure::cornerBeing(p, QPointF(103, 14), 1);
    figure::cornerBeing(p, QPointF(17, 166), 2);
    figure::cornerBeing(p, QPointF(103, 166), 3);

    const QPointF c(60, 94);
    // The serpent sliding down on the left.
    QPainterPath snake =
        smooth({{26, 58}, {18, 70}, {24, 86}, {16, 102}, {22, 118}, {18, 130}}, false);
    // The serpent is stroked as a thick gold line. Its head ellipse at (18, 132) is just past the
    // curve's end at (18, 130).
    limb(p, snake, 3.2, pal::gold);
    ink(p, ellipse(QPointF(18, 132), 2.6, 3.4), pal::gold, 0.45);

    glow(p, c, 52, pal::white, 0.5);
    // The outer gold disc has radius 40 and the inner cream disc radius 30. Letters and dots sit
    // in the band between them. The rings stroked at 37.5 and 19 frame the letter band and the
    // symbol zone.
    ink(p, circle(c, 40), goldBall(c, 40), 0.8);
    ink(p, circle(c, 30), vertical(c.y() - 30, c.y() + 30, pal::cream, pal::parchment), 0.6);
    p.setPen(QPen(pal::goldDark, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 37.5, 37.5);
    p.drawEllipse(c, 19, 19);
    const char* letters[] = {"T", "A", "R", "O"};
    for (int i = 0; i < 4; ++i) {
        // a = -π/2 + iπ/2 puts the letters at top, right, bottom and left. The radius 34.8 lies
        // between the 30 and 37.5 circles, and the +2.8 shifts each glyph down, towards its
        // baseline.
        const double a = -kPi / 2 + i * kPi / 2;
        const QPointF at(c.x() + 34.8 * std::cos(a), c.y() + 34.8 * std::sin(a) + 2.8);
        p.fillPath(centredText(QString::fromLatin1(letters[i]), {8, true, true, 0}, at),
                   pal::indigo);
        // Dots are placed 45° after each letter, so they fall halfway between neighbouring
        // letters.
        const double b = a + kPi / 4;
        ink(p, circle(QPointF(c.x() + 34.6 * std::cos(b), c.y() + 34.6 * std::sin(b)), 1.4),
            pal::crimson, 0.35);
    }
    p.setPen(QPen(pal::goldDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Eight spokes from radius 7 to 30. They start at the hub's edge and stop at the inner disc's
    // rim, and the hub drawn later hides any seam.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawLine(QPointF(c.x() + 7 * std::cos(a), c.y() + 7 * std::sin(a)),
                   QPointF(c.x() + 30 * std::cos(a), c.y() + 30 * std::sin(a)));
    }
    for (int i = 0; i < 4; ++i) {
        // The symbols sit 22.5° past the top, midway between adjacent spokes (which are 45°
        // apart), at radius 24.5 between the 19 and 30 circles. i doubles as the symbol index, so
        // they run clockwise from just right of the top.
        const double a = -kPi / 2 + kPi / 8 + i * kPi / 2;
        symbol(p, QPointF(c.x() + 24.5 * std::cos(a), c.y() + 24.5 * std::sin(a)), i);
    }
    ink(p, circle(c, 7), goldBall(c, 7), 0.6);
    ink(p, circle(c, 2.4), pal::crimson, 0.4);

    // The sphinx keeps the top, sword upright.
    limb(p, smooth({{70, 52}, {70, 28}}, false), 1.4, pal::paleSky);
    ink(p, rect(QRectF(66.5, 49.5, 7, 1.8)), pal::gold, 0.3);
    p.save();
    // The sphinx is drawn in its own frame, moved to (66, 56.5) and shrunk to 0.85, so it sits on
    // the wheel's top beside the sword.
    p.translate(66, 56.5);
    p.scale(0.85, 0.85);
    figure::sphinx(p, QColor(96, 130, 196));
    p.restore();

    // The jackal-headed guardian rising on the right, carrying the wheel round.
    const QPointF j(103, 118);
    // The guardian's arm runs up and left from the shoulder toward the wheel rim.
    limb(p,
         smooth({{j.x() - 3, j.y() + 2}, {j.x() - 8, j.y() - 4}, {j.x() - 9, j.y() - 10}}, false),
         2.4, QColor(176, 96, 70));
    ink(p,
        smooth({{j.x() - 5, j.y() + 26},
                {j.x() - 5, j.y() + 8},
                {j.x() - 3, j.y() - 1},
                {j.x() + 4, j.y() - 1},
                {j.x() + 5, j.y() + 10},
                {j.x() + 4, j.y() + 26}},
               true),
        vertical(j.y(), j.y() + 26, pal::crimson.lighter(115), pal::crimson.darker(115)), 0.5);
    // The head outline, in order: the neck, two tall ear points at y -16 and -16.5, then the long
    // snout out to x - 11, and back along the jaw.
    const QPainterPath jackal = polygon({{j.x() + 2.5, j.y() - 1},
                                         {j.x() + 3, j.y() - 8},
                                         {j.x() + 2.2, j.y() - 16},
                                         {j.x() + 0.6, j.y() - 10.5},
                                         {j.x() - 1, j.y() - 16.5},
                                         {j.x() - 2.2, j.y() - 10},
                                         {j.x() - 4.5, j.y() - 9},
                                         {j.x() - 11, j.y() - 6.5},
                                         {j.x() - 11, j.y() - 5},
                                         {j.x() - 3, j.y() - 3.5},
                                         {j.x() - 2.5, j.y() - 1}});
    ink(p, jackal, vertical(j.y() - 16, j.y(), QColor(196, 116, 82), QColor(146, 74, 54)), 0.5);
    // The eye is placed on the head just below the ears.
    ink(p, circle(QPointF(j.x() - 2.4, j.y() - 7.2), 0.75), pal::goldLight, 0.2);
}

} // namespace assetgen::emblem
