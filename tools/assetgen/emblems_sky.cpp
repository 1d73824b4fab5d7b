// The Star, the Moon and the Sun: the three lights of the deck.
#include "emblems.h"
#include "palette.h"
#include "raster.h"
#include "shapes.h"

#include <QTransform>

#include <cmath>

namespace assetgen::emblem {

using namespace draw;

namespace {

// Draws short ripple strokes, one every 4.5 units from y0 while y stays below y1; the star's pool
// (131 to 178) gets eleven, at 131, 135.5 … 176. Each stroke is two cubic segments spanning 14
// units from a random start, so the start is drawn from [x0, x1 − 14] to keep each right end at or
// before x1, which needs x1 − x0 of at least 14. A fresh Rng is built from the seed on every call.
void waterLines(QPainter& p, double y0, double y1, double x0, double x1, std::uint64_t seed) {
    Rng r(seed);
    QColor c = pal::white;
    // At 0.55 alpha the water gradient underneath still shows through the ripples.
    c.setAlphaF(0.55);
    p.setPen(QPen(c, 0.6, Qt::SolidLine, Qt::RoundCap));
    // Without clearing the brush, a fill left on the painter would fill each open ripple path,
    // because QPainter fills open paths as if they were closed.
    p.setBrush(Qt::NoBrush);
    for (double y = y0; y < y1; y += 4.5) {
        const double x = r.range(x0, x1 - 14);
        QPainterPath w(QPointF(x, y));
        w.cubicTo(QPointF(x + 3, y - 1.2), QPointF(x + 6, y + 1.2), QPointF(x + 9, y));
        w.cubicTo(QPointF(x + 11, y - 1), QPointF(x + 13, y + 0.6), QPointF(x + 14, y));
        p.drawPath(w);
    }
}

// A two-handled jug tipped so its mouth points `tilt` degrees from upright.
void jug(QPainter& p, QPointF c, double tilt, const QColor& colour) {
    // The save/restore pair keeps the translate and rotate local to this jug; without it, every
    // shape the caller draws next would inherit the rotation.
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // The outline is mirror-symmetric about local x = 0: narrow at the neck (±1.6 at y −6 and −4),
    // widest at ±4.2 and closed at the base at y 5, so the rotation turns the jug about a point
    // inside its belly.
    const QPainterPath body = smooth({{-1.6, -6},
                                      {-1.6, -4},
                                      {-4.2, -1.5},
                                      {-3.6, 3},
                                      {0, 5},
                                      {3.6, 3},
                                      {4.2, -1.5},
                                      {1.6, -4},
                                      {1.6, -6}},
                                     true);
    ink(p, body, shaded(QRectF(-4, -6, 8, 11), colour), 0.45);
    // The rim spans y −7.4 to −5.8, overlapping the neck's top at −6 so that the two join; because
    // it is drawn second, it sits over the neck.
    ink(p, rect(QRectF(-2.6, -7.4, 5.2, 1.6)), colour.lighter(120), 0.4);
    p.restore();
}

} // namespace

// The star's glow, the star itself and its reflection in the pool all share x = 60, and each later
// layer covers the earlier ones, ending with the kneeling figure and her jugs.
void star(QPainter& p) {
    sky(p, pal::night, QColor(74, 104, 170));
    scatterStars(p, QRectF(4, 4, 112, 100), 26, 71, pal::white, 0.45);
    glow(p, QPointF(60, 44), 46, pal::goldLight, 0.45);

    // Two stars share one centre: the larger one first, then a smaller one turned 22.5 degrees
    // further, then a white dot over the middle of both.
    ink(p, starPath(QPointF(60, 44), 33, 11, 8, -90), goldBall(QPointF(60, 44), 33), 0.8);
    ink(p, starPath(QPointF(60, 44), 19, 8.5, 8, -90 + 22.5), goldBall(QPointF(60, 44), 19), 0.5);
    ink(p, circle(QPointF(60, 44), 5), pal::white, 0.4);

    // The seven small stars pair off as mirror images about x = 60 (15/105, 11/109, 20/100), with
    // one more on the centre line below the main star.
    const QPointF small[] = {{15, 19}, {105, 19}, {11, 56}, {109, 56},
                             {20, 92}, {100, 92}, {60, 94}};
    for (const QPointF& c : small) {
        // Each small star gets its glow first, so the star's outline sits on top of it.
        glow(p, c, 8, pal::white, 0.35);
        ink(p, starPath(c, 7, 2.4, 8, -90), pal::white, 0.45);
    }

    // Far hills, then the pool with the starlight on it and a green bank to the right.
    QPainterPath hills = smooth(
        {{-4, 126}, {18, 114}, {40, 120}, {66, 110}, {94, 118}, {124, 108}, {124, 130}, {-4, 130}},
        true);
    // The gradient runs from 108 to 130, matching the hill outline's highest point near 108 and
    // its base at 130; the outline reaches x −4 and 124 so that no gap shows at either side.
    ink(p, hills, vertical(108, 130, QColor(62, 88, 120), QColor(40, 60, 92)), 0.5);
    QPainterPath pool;
    // The pool runs from y 126 to 182 and starts under the hills' base at 130, so no sky shows
    // between them.
    pool.addRect(QRectF(-2, 126, 124, 56));
    // The pool is filled directly with no pen rather than through ink, so it gets no outline where
    // it meets the hills.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(126, 180, QColor(96, 136, 196), QColor(38, 58, 120)));
    p.drawPath(pool);
    // The reflection of the star sits at the star's x = 60 and is drawn before the ripples, so
    // they lie across it.
    glow(p, QPointF(60, 140), 22, pal::goldLight, 0.35);
    // Ripple starts stop at 76 and their ends at 90, which leaves the right side clear for the
    // bank.
    waterLines(p, 131, 178, 2, 90, 5);

    QPainterPath bank =
        smooth({{124, 134}, {96, 138}, {70, 146}, {56, 158}, {58, 184}, {124, 184}}, true);
    // The bank is drawn after the water, so its edge, curving from (124,134) down to (58,184),
    // covers the right of the pool.
    ink(p, bank, vertical(134, 180, pal::green, pal::greenDark), 0.6);
    // A slender tree on the far bank with a bird in it.
    ink(p, polygon({{107.5, 138}, {109.5, 138}, {109, 102}, {108, 102}}), pal::brown, 0.4);
    // The crown is centred on the top of the trunk at (108.5,102); the trunk polygon tapers to 1
    // unit wide there from 2 units at its foot at y 138.
    ink(p, cloud(QPointF(108.5, 102), 18, 15, 12), vertical(90, 110, pal::green, pal::greenDark),
        0.5);
    // The small crimson shape sits on the crown's upper left, around (106,94).
    ink(p, smooth({{103, 95}, {106, 92}, {109, 93}, {107, 96}}, true), pal::crimson, 0.35);

    // She kneels at the water's edge pouring from two jugs: one into the pool, one on the land.
    QPen stream(QColor(206, 228, 252, 220), 1.5, Qt::SolidLine, Qt::RoundCap);
    // The brush must be cleared before stroking the two open stream paths; otherwise the last fill
    // left on the painter would fill them.
    p.setBrush(Qt::NoBrush);
    p.setPen(stream);
    // The left stream falls from beside the left jug (47,142) into the pool, and the right one
    // falls from beside the right jug (96,147) onto the bank.
    p.drawPath(smooth({{44, 146}, {41, 154}, {40, 164}}, false));
    p.drawPath(smooth({{98, 150}, {102, 156}, {104, 162}}, false));
    // The head circle ends at y 118.6, just above the gown's top edge at 120.
    head(p, QPointF(73, 113), 5.6, pal::goldLight.darker(112), true);
    ink(p,
        smooth({{67, 120}, {79, 120}, {84, 136}, {90, 156}, {74, 160}, {58, 158}, {62, 138}}, true),
        vertical(118, 160, pal::paleSky, QColor(150, 176, 214)), 0.6);
    // The arms go over the gown and end at (49,141) and (94,146), right next to the two jug
    // centres.
    limb(p, smooth({{67, 122}, {58, 132}, {49, 141}}, false), 2.6, pal::flesh);
    limb(p, smooth({{79, 122}, {88, 134}, {94, 146}}, false), 2.6, pal::flesh);
    // The jugs come last so they cover the ends of the arms; their tilts have opposite signs, so
    // they lean to opposite sides.
    jug(p, QPointF(47, 142), 120, pal::crimson);
    jug(p, QPointF(96, 147), -110, pal::gold);
}

// Paints back to front: sky and stars, the lit disc with its rays, the shaded part of the disc
// with its profile, dew, mountains, towers, ground, the path, the two hounds, and last the pool
// with the crayfish.
void moon(QPainter& p) {
    sky(p, QColor(30, 38, 98), QColor(132, 160, 206));
    scatterStars(p, QRectF(4, 4, 112, 60), 14, 31, pal::white, 0.4);

    const QPointF c(60, 42);
    glow(p, c, 44, pal::paleSky, 0.5);
    // The rays go down before the disc, so the disc covers their inner ends.
    ink(p, rays(c, 22, 38, 32, true), vertical(4, 80, pal::goldLight, pal::gold), 0.45);
    ink(p, circle(c, 22), goldBall(c, 22), 0.7);
    // The crescent with its sleeping profile: the dark part of the disc ends in a face.
    QPainterPath shadow;
    // The shadow starts at the top of the disc just left of centre, follows the profile down to
    // (c.x + 2, c.y + 21.8) near the bottom, and the arc then returns it up the right side of the
    // circle.
    shadow.moveTo(c.x() - 2, c.y() - 22);
    shadow.cubicTo(QPointF(c.x() - 6, c.y() - 14), QPointF(c.x() - 4, c.y() - 9),
                   QPointF(c.x() - 3, c.y() - 6));                                     // forehead
    shadow.quadTo(QPointF(c.x() - 4.5, c.y() - 4), QPointF(c.x() - 3.8, c.y() - 2.5)); // brow
    shadow.lineTo(c.x() - 8.2, c.y() + 2.5);                                           // nose
    shadow.lineTo(c.x() - 4.2, c.y() + 3.8);
    shadow.quadTo(QPointF(c.x() - 5.8, c.y() + 5.8), QPointF(c.x() - 4.5, c.y() + 7)); // lips
    shadow.quadTo(QPointF(c.x() - 6, c.y() + 8.2), QPointF(c.x() - 4, c.y() + 10));
    shadow.cubicTo(QPointF(c.x() - 5, c.y() + 13), QPointF(c.x() - 3, c.y() + 18),
                   QPointF(c.x() + 2, c.y() + 21.8)); // chin and throat
    // Qt measures arc angles counterclockwise from 3 o'clock, with y pointing down. A start at −84
    // degrees is (c.x + 2.3, c.y + 21.9), next to where the chin curve ended. The 180-degree sweep
    // ends at 96 degrees, (c.x − 2.3, c.y − 21.9), near the first point. The closed shape is
    // therefore the disc's right part behind the face.
    shadow.arcTo(QRectF(c.x() - 22, c.y() - 22, 44, 44), -84, 180);
    shadow.closeSubpath();
    QRadialGradient dark(c + QPointF(8, 0), 24);
    dark.setColorAt(0, QColor(196, 186, 150));
    dark.setColorAt(1, QColor(150, 140, 110));
    // Intersecting with the disc trims any part of the profile that would stick out past the
    // moon's edge; the gradient is lightest 8 units right of the centre.
    ink(p, shadow.intersected(circle(c, 22)), dark, 0.5);
    p.setPen(inkPen(0.55));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree; 200 to 340 degrees is the lower half of the small
    // ellipse, a downward curve.
    p.drawArc(QRectF(c.x() - 2.6, c.y() - 3.2, 4.0, 2.4), 200 * 16, 140 * 16); // closed eye

    // Dew falling from the moon.
    Rng r(8);
    // Twelve drops sit 6.5 apart from x = 24 (the last at 95.5), each jittered up to 1.5 sideways
    // and 0 to 18 below y 72; the local Rng(8) fixes these draws independently of the other seeded
    // calls.
    for (int i = 0; i < 12; ++i) {
        const double x = 24 + i * 6.5 + r.range(-1.5, 1.5), y = 72 + r.range(0, 18);
        ink(p, flame(QPointF(x, y), 2.6, -4.2, 0), pal::gold, 0.3);
    }

    // The mountains go down before the towers, so the towers stand in front of them.
    mountains(p, 116, 96, QColor(92, 104, 150), 17);
    // Two towers guard the way.
    for (const double x : {6.0, 94.0}) {
        // The towers stand at x 6–26 and 94–114, mirror images about x = 60; the ground at 118,
        // drawn later, hides their feet at 128.
        const QRectF t(x, 76, 20, 52);
        ink(p, rect(t), horizontal(x, x + 20, QColor(190, 186, 196), QColor(120, 118, 136)), 0.6);
        // Three 6-wide battlements at x − 1, x + 7 and x + 15 span x − 1 to x + 21, overhanging
        // the tower by 1 on each side; they reuse the tower's gradient range so the shading lines
        // up with it.
        for (int k = 0; k < 3; ++k) {
            ink(p, rect(QRectF(x - 1 + k * 8, 71, 6, 6)),
                horizontal(x, x + 20, QColor(190, 186, 196), QColor(120, 118, 136)), 0.5);
        }
        // The window is 4 wide, centred on the tower at x + 10, and runs from y 88 to 98.
        QPainterPath w =
            smooth({{x + 8, 92}, {x + 10, 88}, {x + 12, 92}, {x + 12, 98}, {x + 8, 98}}, true);
        ink(p, w, QColor(240, 210, 120), 0.45);
    }

    ground(p, 118, QColor(110, 140, 96), QColor(56, 84, 60), 2, 23);
    // The path winds from the pool up between the towers to the far hills, narrowing as it goes.
    QPainterPath path;
    // The path is one closed outline. Its left edge climbs from (40,158) to (59.5,115), a 1.5-wide
    // top crosses to (61,115), and the right edge falls back to (80,158). Closing it leaves a
    // 40-wide base, which produces the narrowing.
    path.moveTo(40, 158);
    path.cubicTo(QPointF(44, 144), QPointF(72, 140), QPointF(64, 130));
    path.cubicTo(QPointF(58, 123), QPointF(61, 119), QPointF(59.5, 115));
    path.lineTo(61, 115);
    path.cubicTo(QPointF(64, 119), QPointF(62, 123), QPointF(68, 130));
    path.cubicTo(QPointF(80, 142), QPointF(66, 148), QPointF(80, 158));
    path.closeSubpath();
    ink(p, path, vertical(114, 160, QColor(236, 222, 182), QColor(206, 184, 140)), 0.5);

    // Dog and wolf sit either side of the path and howl at the moon.
    auto hound = [&](double x, bool facingRight, const QColor& coat) {
        // Seated, muzzle raised; drawn facing right, mirrored for the other side.
        QTransform t;
        // The mapping scales first and then translates, so the flip about local x = 0 happens
        // before the shape moves to x; local y = 0 becomes the ground line at 147.
        t.translate(x, 147);
        t.scale(facingRight ? 1 : -1, 1);
        // The outline faces right with the muzzle near (10,−34), so its top lands near y 112.8;
        // that is why the coat gradient runs from 112 to 147.
        const QPainterPath h = t.map(
            polygon({{-8, 0},     {-9.5, -5}, {-8.5, -10},  {-5.5, -15}, {-2, -19},   {0, -23},
                     {1, -27},    {0, -32.5}, {3.2, -29.4}, {5, -29.6},  {10, -34.2}, {11.6, -34},
                     {11, -32.4}, {7, -28.4}, {5.2, -24},   {6, -16},    {7.2, -9},   {7.4, 0},
                     {4.6, 0},    {4.4, -7},  {1, -3.5},    {0, 0}}));
        ink(p, h, vertical(112, 147, coat.lighter(112), coat.darker(118)), 0.55);
        p.setPen(inkPen(0.4));
        p.setBrush(Qt::NoBrush);
        // The line and the eye point go through the same transform, so they flip together with the
        // body.
        p.drawPath(t.map(smooth({{-7, -2}, {-6, -9}, {-1, -10}, {1, -4}}, false)));
        p.drawPoint(t.map(QPointF(5.6, -29.2)));
    };
    // The pale hound at 28 faces right and the grey one at 92 is mirrored, so both face the path
    // between them.
    hound(28, true, QColor(214, 200, 176));
    hound(92, false, QColor(120, 118, 130));

    // The pool and the crayfish climbing out of it.
    QPainterPath pool = smooth(
        {{-4, 158}, {30, 154}, {60, 157}, {92, 153}, {124, 158}, {124, 184}, {-4, 184}}, true);
    // The pool is drawn after the path, and its top edge (153–158) covers the path's base at 158,
    // so the path appears to begin at the water.
    ink(p, pool, vertical(152, 180, QColor(92, 128, 190), QColor(34, 52, 110)), 0.6);
    waterLines(p, 163, 178, 4, 116, 9);
    QPainterPath body =
        smooth({{60, 158}, {64, 162}, {63.5, 170}, {60, 174}, {56.5, 170}, {56, 162}}, true);
    // The body is 8 wide about x = 60 and runs from y 158 to 174; the three segment lines at 163,
    // 166.5 and 170 stop 1 unit inside each side.
    ink(p, body, shaded(QRectF(55, 157, 10, 18), pal::crimson), 0.45);
    p.setPen(QPen(pal::ink, 0.45));
    for (double y : {163.0, 166.5, 170.0})
        p.drawLine(QPointF(57, y), QPointF(63, y));
    // The arms and claws mirror each other about x = 60 (57.5/62.5, 52.5/67.5); each claw is drawn
    // after its arm, so it covers the arm's end at y 151.
    limb(p, smooth({{57.5, 160}, {54, 156}, {52.5, 151}}, false), 0.9, pal::crimson);
    limb(p, smooth({{62.5, 160}, {66, 156}, {67.5, 151}}, false), 0.9, pal::crimson);
    ink(p, smooth({{52.5, 152}, {50.5, 147}, {52.5, 145}, {54.5, 148}}, true), pal::crimson, 0.4);
    ink(p, smooth({{67.5, 152}, {69.5, 147}, {67.5, 145}, {65.5, 148}}, true), pal::crimson, 0.4);
}

// The disc, its glow and its rays share the centre (60,50). Layers then come from ground to
// sunflowers, then the wall that hides their stems, and finally the horse and rider in front.
void sun(QPainter& p) {
    sky(p, QColor(120, 170, 224), QColor(236, 232, 206));
    const QPointF c(60, 50);
    glow(p, c, 58, pal::goldLight, 0.7);
    ink(p, rays(c, 24, 50, 24, true), vertical(0, 100, pal::goldLight, pal::orange), 0.5);
    ink(p, circle(c, 25), goldBall(c, 25), 0.8);
    // A calm, kindly face.
    p.setPen(QPen(pal::goldDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The first two arcs take 20 to 160 degrees, the upper halves, of rectangles mirrored about
    // c.x (c.x − 12 to −4 and c.x + 4 to + 12); the next two take 200 to 340, the lower halves of
    // smaller mirrored rectangles.
    p.drawArc(QRectF(c.x() - 12, c.y() - 6, 8, 6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 4, c.y() - 6, 8, 6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() - 10.5, c.y() - 2.5, 6, 4), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 4.5, c.y() - 2.5, 6, 4), 200 * 16, 140 * 16);
    p.drawPath(smooth({{c.x() - 0.5, c.y() - 2}, {c.x() - 2, c.y() + 5}, {c.x() + 1.5, c.y() + 6}},
                      false));
    // The lower half of a 14 by 8 ellipse below the nose forms the mouth.
    p.drawArc(QRectF(c.x() - 7, c.y() + 4, 14, 8), 200 * 16, 140 * 16);
    // With no pen the cheek ellipses get no outline, and an alpha of 70 out of 255 keeps them
    // faint over the gold.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 90, 70));
    p.drawEllipse(QPointF(c.x() - 12, c.y() + 6), 4, 2.6);
    p.drawEllipse(QPointF(c.x() + 12, c.y() + 6), 4, 2.6);

    ground(p, 132, pal::green, pal::greenDark, 2, 41);
    // Sunflowers lean toward the light over the garden wall.
    const QPointF flowers[] = {{16, 104}, {38, 96}, {82, 96}, {104, 104}};
    for (const QPointF& f : flowers) {
        p.setPen(QPen(pal::greenDark, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Each stem runs from the flower's centre down to y 122, with its foot 2 units nearer the
        // middle; the leaf sits 5 units toward the middle and 10 below the head.
        p.drawLine(f, QPointF(f.x() + (f.x() < 60 ? 2 : -2), 122));
        ink(p, ellipse(f + QPointF(f.x() < 60 ? 5 : -5, 10), 4, 1.8), pal::green, 0.4);
        ink(p, starPath(f, 11, 5.5, 14, -90),
            vertical(f.y() - 10, f.y() + 10, pal::goldLight, pal::gold), 0.45);
        ink(p, circle(f, 5), QColor(110, 70, 34), 0.45);
    }
    QPainterPath wall;
    // The wall (116 to 136) is painted after the flowers, so it hides the lower part of every
    // stem, since the stems reach 122.
    wall.addRect(QRectF(-2, 116, 124, 20));
    ink(p, wall, vertical(116, 136, QColor(206, 196, 176), QColor(156, 146, 130)), 0.6);
    p.setPen(QPen(QColor(120, 110, 96), 0.5));
    // Three courses 6.7 high start at 116, 122.7 and 129.4, and the last ends at 136.1. Each
    // course draws its bed line and joints every 12 units, and the joints on the middle course
    // shift by 6 to stagger the bricks.
    for (int row = 0; row < 3; ++row) {
        const double y = 116 + row * 6.7;
        p.drawLine(QPointF(0, y), QPointF(120, y));
        for (double x = (row % 2) ? 6 : 0; x < 120; x += 12)
            p.drawLine(QPointF(x, y), QPointF(x, y + 6.7));
    }
    // The coping strip from 114 to 117 goes on last, so it covers the top bed line at 116.
    ink(p, polygon({{-2, 114}, {122, 114}, {122, 117}, {-2, 117}}), QColor(222, 214, 196), 0.5);
    // A child rides a white horse before the wall, one arm flung wide, a red banner in the
    // other hand. The far legs first, in shade, then the horse, then the near legs.
    const QColor coat = pal::white, shade = pal::white.darker(118);
    limb(p, smooth({{41, 149}, {38, 160}, {40, 171}}, false), 4.4, shade);
    limb(p, smooth({{75, 149}, {79, 160}, {77, 171}}, false), 4.4, shade);
    // This limb starts at the rump (33,139) and is drawn before the body, so the body covers its
    // root.
    limb(p, smooth({{33, 139}, {26, 146}, {24, 157}, {27, 165}}, false), 3.0,
         pal::cream.darker(110));
    ink(p,
        smooth({{34, 141},
                {40, 132},
                {56, 130},
                {72, 131},
                {81, 137},
                {80, 147},
                {72, 153},
                {56, 154},
                {40, 153},
                {33, 148}},
               true),
        shaded(QRectF(33, 130, 48, 24), coat, 0.16), 0.6);
    ink(p, smooth({{70, 136}, {75, 124}, {83, 112}, {90, 113}, {89, 125}, {82, 141}}, true),
        shaded(QRectF(70, 112, 20, 29), coat, 0.16), 0.6);
    // The small triangle is drawn before the head, whose top edge at 106.5 covers its base.
    ink(p, polygon({{85.5, 109}, {86.5, 101.5}, {90, 107.5}}), coat, 0.45);
    ink(p,
        smooth(
            {{83, 112}, {88, 106.5}, {95, 110}, {101, 119.5}, {99.5, 124.5}, {94, 124}, {88, 119}},
            true),
        shaded(QRectF(83, 106, 18, 19), coat, 0.16), 0.55);
    // This limb runs from near the ear down to (72,131) and lies over both the head and the neck.
    limb(p, smooth({{84.5, 108}, {80, 114}, {76, 122}, {72, 131}}, false), 2.0,
         pal::cream.darker(112));
    // Both dots use zero outline weight: one at (91,113) and one near the muzzle's tip at
    // (98.6,121.6).
    ink(p, circle(QPointF(91, 113), 0.9), pal::ink, 0);
    ink(p, circle(QPointF(98.6, 121.6), 0.6), pal::stoneDark, 0);
    limb(p, smooth({{47, 150}, {46, 161}, {48, 171}}, false), 4.8, coat);
    limb(p, smooth({{70, 150}, {70, 161}, {68, 171}}, false), 4.8, coat);
    // The hooves sit at x 40, 48, 68 and 77, exactly where the two far and two near legs end at y
    // 171; each is 5.6 wide and centred there.
    for (const double x : {40.0, 48.0, 68.0, 77.0})
        ink(p, rect(QRectF(x - 2.8, 171, 5.6, 2.6)), pal::stoneDark, 0.4);
    // A saddle cloth, then the rider astride.
    ink(p, smooth({{47, 131}, {67, 131}, {68, 142}, {46, 142}}, true),
        vertical(130, 142, pal::rose, pal::crimson), 0.5);
    p.setPen(QPen(pal::brown, 1.1, Qt::SolidLine, Qt::RoundCap));
    // The pole goes down before the banner, and the banner's first point is the pole top (80,88),
    // so the banner covers the join.
    p.drawLine(QPointF(75, 131), QPointF(80, 88));
    QPainterPath banner(QPointF(80, 88));
    banner.cubicTo(QPointF(88, 84), QPointF(96, 92), QPointF(108, 87));
    banner.cubicTo(QPointF(104, 93), QPointF(106, 98), QPointF(109, 101));
    banner.cubicTo(QPointF(98, 106), QPointF(90, 96), QPointF(79, 101));
    banner.closeSubpath();
    ink(p, banner, vertical(84, 106, pal::rose, pal::crimson), 0.5);
    // The leg goes under the tunic, which covers its top.
    limb(p, smooth({{62.5, 131}, {64.5, 140}, {63, 148}}, false), 3.6, pal::flesh);
    ink(p, smooth({{55, 111}, {65, 111}, {67, 123}, {68, 133}, {52, 133}, {53, 123}}, true),
        vertical(111, 133, pal::white, pal::paleSky), 0.55);
    limb(p, smooth({{55.5, 114}, {47, 108}, {42, 98}}, false), 3.0, pal::flesh);
    // This arm ends at (76.5,121). The pole, running from x 75 at y 131 to x 80 at y 88, passes x
    // ≈ 76.2 at that height, so the hand meets the pole.
    limb(p, smooth({{64.5, 114}, {70, 119}, {76.5, 121}}, false), 3.0, pal::flesh);
    // The head comes before the five wreath circles, which step 2.75 from x 54.5 to 65.5 at y
    // 98.5, 97.7, 97.3, 97.7 and 98.5, highest in the middle.
    head(p, QPointF(60, 104), 6, pal::goldLight.darker(110));
    // A wreath of small flowers in the hair.
    for (int i = 0; i < 5; ++i)
        ink(p, circle(QPointF(54.5 + i * 2.75, 98.5 - (i == 2 ? 1.2 : (i % 2) * 0.8)), 1.2),
            pal::rose, 0.3);
}

} // namespace assetgen::emblem
