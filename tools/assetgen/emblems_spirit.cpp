// The Magician, the Devil and the World.
#include "emblems.h"
#include "figures.h"
#include "palette.h"
#include "raster.h"
#include "shapes.h"

#include <cmath>

namespace assetgen::emblem {

using namespace draw;

namespace {

// The disc takes a vertical rose-to-crimson gradient; the inner arc at 0.55 r starts at 30 degrees
// and sweeps 260 (sixteenths of a degree), which leaves a 100-degree gap.
void rose(QPainter& p, QPointF c, double r) {
    ink(p, circle(c, r), vertical(c.y() - r, c.y() + r, pal::rose, pal::crimson), 0.4);
    p.setPen(QPen(pal::crimson.darker(140), 0.45));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.55, c.y() - r * 0.55, r * 1.1, r * 1.1), 30 * 16, 260 * 16);
}

// Three petals are rotated −60, 0 and 60 degrees about c. Each is an ellipse 0.35 r by 0.75 r
// centred 0.6 r out, so it reaches from 1.35 r out to 0.15 r past c.
void lily(QPainter& p, QPointF c, double r) {
    for (int i = 0; i < 3; ++i) {
        // Saving and restoring around each petal resets the transform; without this, the translate
        // and rotate from one petal would pile onto the next.
        p.save();
        p.translate(c);
        p.rotate(-60 + i * 60);
        ink(p, ellipse(QPointF(0, -r * 0.6), r * 0.35, r * 0.75), pal::white, 0.4);
        p.restore();
    }
    // The gold centre, with radius 0.22 r, goes on last and covers the spot where the petal ends
    // cross at 0.15 r.
    ink(p, circle(c, r * 0.22), pal::gold, 0.2);
}

// Every x offset from 60 is multiplied by side, so 1 gives one wing and −1 its mirror image. For
// side 1 the root is at (68,60) and the tip at (116,18), and four quadratic scallops step the
// lower edge from (112,44) back to (70,74).
QPainterPath batWing(double side) {
    // Drawn for the right wing; mirrored by `side`.
    QPainterPath w(QPointF(60 + side * 8, 60));
    w.cubicTo(QPointF(60 + side * 20, 36), QPointF(60 + side * 40, 22),
              QPointF(60 + side * 56, 18));
    w.lineTo(60 + side * 52, 44);
    w.quadTo(QPointF(60 + side * 47, 44), QPointF(60 + side * 44, 54));
    w.quadTo(QPointF(60 + side * 38, 52), QPointF(60 + side * 32, 62));
    w.quadTo(QPointF(60 + side * 26, 60), QPointF(60 + side * 20, 70));
    w.quadTo(QPointF(60 + side * 14, 68), QPointF(60 + side * 10, 74));
    w.closeSubpath();
    return w;
}

// A small chained figure with little horns and a tail, turned half away.
void captive(QPainter& p, QPointF headAt, const QColor& cloth, const QColor& hair, bool longHair,
             int tailSide) {
    // The tail goes down first so the robe covers its root; it curves out on the tailSide side,
    // coloured orange when tailSide is negative and green otherwise.
    limb(p,
         smooth({{headAt.x() + tailSide * 4, headAt.y() + 38},
                 {headAt.x() + tailSide * 11, headAt.y() + 36},
                 {headAt.x() + tailSide * 12, headAt.y() + 28}},
                false),
         1.2, tailSide < 0 ? pal::orange : QColor(140, 170, 90));
    // The robe runs from 6 below the head down to the fixed y 170, whatever the head's height.
    ink(p, robe(QPointF(headAt.x(), headAt.y() + 6), 8, 10, 170),
        vertical(headAt.y(), 170, cloth.lighter(112), cloth.darker(115)), 0.55);
    head(p, headAt, 5, hair, longHair);
    // The two horns are short limbs from 2.5 to 3.5 units either side of the head centre and 4 to
    // 8 above it, drawn after the head so they lie over it.
    for (int side : {-1, 1})
        limb(p,
             smooth({{headAt.x() + side * 2.5, headAt.y() - 4},
                     {headAt.x() + side * 3.5, headAt.y() - 8}},
                    false),
             0.9, pal::cream);
}

} // namespace

// Paints back to front: sky, rose arbour, the robed figure, the table and its four objects, then
// the flower bed along the bottom.
void magician(QPainter& p) {
    sky(p, pal::goldLight, QColor(252, 244, 214));
    // Roses hanging from an arbour overhead.
    for (int i = 0; i < 9; ++i) {
        // Nine roses sit at x 6, 19.5 … 114, alternately at y 6 and 11; each leaf, 5 to the right,
        // is drawn first so the rose overlaps it.
        const double x = 6 + i * 13.5;
        ink(p, ellipse(QPointF(x + 5, 8), 4, 2), pal::green, 0.35);
        rose(p, QPointF(x, 6 + (i % 2) * 5), 4);
    }

    // Robed in red over white, wand raised, the other hand pointing to the earth.
    const QPointF hd(60, 50);
    // The red robe goes first, then a narrower white one from the same neck to the same hem, so a
    // white band shows down the middle; the band at y 86 crosses both.
    ink(p, robe(QPointF(60, 57.5), 16, 26, 150),
        vertical(57, 150, pal::crimson.lighter(110), pal::crimson.darker(110)), 0.6);
    ink(p, robe(QPointF(60, 57.5), 8, 12, 150), vertical(57, 150, pal::white, pal::paleSky), 0.5);
    ink(p, rect(QRectF(50, 86, 20, 3.2)), QColor(120, 170, 210), 0.4);
    // The raised arm ends at (38,38) on the wand line. The wand runs up x = 38.5 from 46 to 20
    // with a knob at each end, and the hand at (38.5,37) is drawn over it.
    limb(p, smooth({{48, 62}, {40, 52}, {38, 38}}, false), 5, pal::white);
    limb(p, smooth({{72, 62}, {80, 78}, {84, 96}}, false), 5, pal::white);
    limb(p, smooth({{38.5, 46}, {38.5, 20}}, false), 1.8, pal::white);
    ink(p, circle(QPointF(38.5, 19.5), 1.5), pal::white, 0.4);
    ink(p, circle(QPointF(38.5, 46.5), 1.5), pal::white, 0.4);
    figure::hand(p, QPointF(38.5, 37));
    figure::hand(p, QPointF(84.5, 98));
    // A short finger points down from the lowered hand at (84.5,98) to (86,104).
    limb(p, smooth({{85, 100}, {86, 104}}, false), 0.9, pal::flesh);
    head(p, hd, 6.6, QColor(40, 34, 30));
    // The white band is 14.8 wide, centred on the head's x = 60, and spans y 43.6 to 45.8 across a
    // head of radius 6.6.
    ink(p, rect(QRectF(52.6, 43.6, 14.8, 2.2)), pal::white, 0.35);
    // The figure of eight sits at y 32, above the head's top at 43.4.
    limb(p, lemniscate(QPointF(60, 32), 10, 4.2), 1.5, pal::gold);

    // The table and the four tools of the craft.
    ink(p, polygon({{8, 112}, {112, 112}, {116, 120}, {4, 120}}),
        vertical(112, 120, QColor(176, 126, 80), QColor(140, 96, 58)), 0.6);
    // The table top is a trapezoid wider at its front edge (4–116 at y 120 against 8–112 at 112),
    // and the front panel below it runs from 120 to 146, meeting the flower bed.
    ink(p, rect(QRectF(6, 120, 108, 26)),
        vertical(120, 146, QColor(140, 96, 58), QColor(96, 62, 38)), 0.6);
    // cup
    ink(p, smooth({{16, 98}, {28, 98}, {26, 106}, {22, 108}, {18, 106}}, true),
        goldBall(QPointF(22, 102), 7), 0.5);
    // The stem and a foot ellipse at y 113 bring the cup down onto the table top at 112.
    ink(p, rect(QRectF(21, 108, 2, 4)), pal::gold, 0.35);
    ink(p, ellipse(QPointF(22, 113), 4, 1.2), pal::gold, 0.35);
    // sword, lying
    ink(p, polygon({{34, 115}, {58, 114}, {61, 115.2}, {58, 116.4}, {34, 116.6}}),
        horizontal(34, 61, pal::white, pal::stone), 0.4);
    // The crossguard at x 32.5 and the grip ending at 28 sit just left of the blade's base at 34;
    // the blade's point is at 61.
    ink(p, rect(QRectF(32.5, 112.5, 1.8, 6)), pal::gold, 0.35);
    ink(p, rect(QRectF(28, 114.8, 4.5, 1.6)), pal::brown, 0.3);
    // wand, lying
    ink(p, polygon({{66, 113}, {88, 111}, {88.3, 112.6}, {66.3, 114.6}}), pal::brown.lighter(120),
        0.35);
    // pentacle
    ink(p, ellipse(QPointF(100, 109), 8, 5), goldBall(QPointF(100, 108), 8), 0.5);
    // The star is filled over the disc with zero outline weight.
    ink(p, starPath(QPointF(100, 109), 4.4, 1.8, 5, -90), pal::goldDark, 0);

    // Lilies and roses at his feet.
    ink(p, rect(QRectF(-2, 146, 124, 36)), vertical(146, 180, pal::green, pal::greenDark), 0.5);
    // Seven plants sit at x = 8 + 17i (8 to 110). Odd i gives a rose and even i a lily, and (i %
    // 3) × 4 sets their heights in a repeating 156, 160, 164 pattern. Each leaf is drawn before
    // its flower.
    for (int i = 0; i < 7; ++i) {
        const double x = 8 + i * 17;
        ink(p, ellipse(QPointF(x + 4, 160), 5, 2.2), pal::greenDark, 0.35);
        if (i % 2)
            rose(p, QPointF(x, 156 + (i % 3) * 4), 4.4);
        else
            lily(p, QPointF(x, 156 + (i % 3) * 4), 6);
    }
}

// Paints back to front: dark sky and glow, wings, the stone block with its ring and chains, legs,
// torso, arms and torch, the horned head, and last the two captives in front.
void devil(QPainter& p) {
    sky(p, QColor(12, 10, 22), QColor(40, 22, 36));
    glow(p, QPointF(60, 50), 60, QColor(200, 80, 40), 0.45);

    // Bat wings behind him.
    for (double side : {-1.0, 1.0})
        ink(p, batWing(side), vertical(18, 74, QColor(96, 70, 90), QColor(54, 36, 56)), 0.6);

    // He squats on a half-cube of black stone; a ring on its face holds the chains.
    ink(p, rect(QRectF(38, 104, 44, 26)), shaded(QRectF(38, 104, 44, 26), QColor(70, 66, 78), 0.3),
        0.7);
    // Subtracting the inner circle leaves a ring 1.4 wide, so the block shows through the hole.
    ink(p, circle(QPointF(60, 118), 3.2).subtracted(circle(QPointF(60, 118), 1.8)), pal::stone,
        0.4);
    p.setPen(QPen(pal::stone, 0.8));
    p.setBrush(Qt::NoBrush);
    // For each side a cubic runs from the ring at (60 ± 3, 119) to (60 ± 30, 128), beside the
    // captives placed below; the curve itself is never stroked, it only places the links.
    for (int side : {-1, 1}) {
        QPainterPath chain(QPointF(60 + side * 3, 119));
        chain.cubicTo(QPointF(60 + side * 12, 136), QPointF(60 + side * 22, 132),
                      QPointF(60 + side * 30, 128));
        // k runs from 0 to 8 inclusive, so each chain gets nine links at fractions 0, 0.125, … 1,
        // counting both ends.
        for (int k = 0; k <= 8; ++k) {
            const QPointF link = chain.pointAtPercent(k / 8.0);
            p.drawEllipse(link, 1.4, 0.9);
        }
    }

    const QColor hide(150, 76, 52);
    // One gradient over y 40 to 104 is shared by the torso and the face, so the hide darkens
    // without a break from the head down to the block.
    const QLinearGradient skin = vertical(40, 104, hide.lighter(120), hide.darker(120));
    // Crouching legs with clawed feet.
    for (int side : {-1, 1}) {
        // Each leg bends out to 60 ± 16 and comes down to a foot at 60 ± 12 on the block's top (y
        // 104); the three claws fan out from there for k = −1, 0 and 1.
        limb(
            p,
            smooth({{60.0 + side * 6, 86}, {60.0 + side * 16, 92}, {60.0 + side * 12, 104}}, false),
            5.5, hide);
        for (int k = -1; k <= 1; ++k)
            limb(p,
                 smooth({{60.0 + side * 12 + k * 1.6, 103}, {60.0 + side * 12 + k * 2.6, 106.5}},
                        false),
                 0.8, pal::goldLight);
    }
    // The torso is drawn after the legs, so it covers their roots at y 86.
    ink(p, smooth({{49, 58}, {71, 58}, {70, 76}, {66, 90}, {54, 90}, {50, 76}}, true), skin, 0.6);
    // Right hand raised, left hand holding a torch downward.
    limb(p, smooth({{50, 62}, {40, 62}, {36, 50}}, false), 4, hide);
    // This shape, with its finger bumps, is drawn over the end of the raised arm at (36,50).
    ink(p, smooth({{33, 50}, {33, 43}, {35, 42}, {36, 44}, {37.5, 42}, {39, 44}, {39.5, 50}}, true),
        hide.lighter(115), 0.45);
    limb(p, smooth({{70, 62}, {80, 72}, {82, 82}}, false), 4, hide);
    // The torch shaft runs from the hand at x 80–84.5, y 82 down to about (90,100), where the
    // flame is placed; the hand circle goes on afterwards so it lies over the shaft.
    ink(p, polygon({{80, 82}, {84.5, 82}, {92, 100}, {89, 101}}), pal::brown, 0.45);
    ink(p, flame(QPointF(91, 100), 6, -12, -2), vertical(100, 112, pal::orange, pal::goldLight),
        0.4);
    figure::hand(p, QPointF(82, 82));

    // Horned head, ears pointed, eyes like embers.
    const QPointF hd(60, 44);
    for (int side : {-1, 1}) {
        // Each horn is a closed pair of cubics from (hd.x ± 3, hd.y − 6) out to a tip at (hd.x ±
        // 17, hd.y − 22) and back to (hd.x ± 7, hd.y − 3); horns and ear triangles go down before
        // the face so it covers their roots.
        QPainterPath horn(QPointF(hd.x() + side * 3, hd.y() - 6));
        horn.cubicTo(QPointF(hd.x() + side * 8, hd.y() - 14),
                     QPointF(hd.x() + side * 14, hd.y() - 14),
                     QPointF(hd.x() + side * 17, hd.y() - 22));
        horn.cubicTo(QPointF(hd.x() + side * 12, hd.y() - 12),
                     QPointF(hd.x() + side * 8, hd.y() - 8),
                     QPointF(hd.x() + side * 7, hd.y() - 3));
        horn.closeSubpath();
        ink(p, horn, vertical(hd.y() - 22, hd.y(), pal::cream, QColor(150, 140, 120)), 0.5);
        ink(p,
            polygon({{hd.x() + side * 6.5, hd.y() - 1},
                     {hd.x() + side * 12, hd.y() - 5},
                     {hd.x() + side * 7, hd.y() + 3}}),
            hide, 0.45);
    }
    ink(p,
        smooth({{hd.x() - 7, hd.y() - 6},
                {hd.x() + 7, hd.y() - 6},
                {hd.x() + 6.5, hd.y() + 4},
                {hd.x(), hd.y() + 10},
                {hd.x() - 6.5, hd.y() + 4}},
               true),
        skin, 0.6);
    p.setPen(QPen(pal::ink, 0.9, Qt::SolidLine, Qt::RoundCap));
    // Each brow line falls from 3.2 above the centre on the outside to 1.4 above it on the inside.
    p.drawLine(QPointF(hd.x() - 5, hd.y() - 3.2), QPointF(hd.x() - 1.4, hd.y() - 1.4));
    p.drawLine(QPointF(hd.x() + 5, hd.y() - 3.2), QPointF(hd.x() + 1.4, hd.y() - 1.4));
    ink(p, ellipse(QPointF(hd.x() - 3, hd.y() + 0.2), 1.3, 0.8), pal::goldLight, 0.2);
    ink(p, ellipse(QPointF(hd.x() + 3, hd.y() + 0.2), 1.3, 0.8), pal::goldLight, 0.2);
    // The triangle starts inside the face at hd.y + 6 and reaches hd.y + 12, below the face's
    // lowest point at hd.y + 10.
    ink(p, polygon({{hd.x() - 2.4, hd.y() + 6}, {hd.x() + 2.4, hd.y() + 6}, {hd.x(), hd.y() + 12}}),
        QColor(60, 40, 40), 0.4);

    // The captives stand at x 28 and 92, near the chain ends at 30 and 90, with their tails on the
    // outer side (tailSide −1 on the left, 1 on the right).
    captive(p, QPointF(28, 132), QColor(120, 116, 130), QColor(196, 140, 64), true, -1);
    captive(p, QPointF(92, 132), QColor(100, 96, 112), QColor(80, 56, 40), false, 1);
}

// Paints back to front: sky and stars, the four corner beings with indices 0 to 3, the laurel
// oval, ribbons at its top and bottom (y 34 and 150), then the dancer with her head last.
void world(QPainter& p) {
    sky(p, QColor(72, 104, 176), QColor(180, 206, 232));
    scatterStars(p, QRectF(24, 30, 72, 120), 12, 91, pal::white, 0.5);
    figure::cornerBeing(p, QPointF(17, 14), 0);
    figure::cornerBeing(p, QPointF(103, 14), 1);
    figure::cornerBeing(p, QPointF(17, 166), 2);
    figure::cornerBeing(p, QPointF(103, 166), 3);

    // The laurel wreath, leaves laid along the oval.
    const QPointF c(60, 92);
    const double rx = 32, ry = 58;
    // The 56 leaves sit at equal steps of 2π/56 (about 6.4 degrees) of the ellipse parameter. Each
    // is turned to the ellipse's tangent, the atan2 of the derivative (−rx sin a, ry cos a), plus
    // or minus 30 degrees alternately. At i = 0 the leaf sits at (92,92) with a tangent of 90
    // degrees and is turned to 60. Every leaf with i % 3 == 0 is dark green.
    for (int i = 0; i < 56; ++i) {
        const double a = i * 2 * kPi / 56;
        const QPointF at(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
        const double tangent = std::atan2(ry * std::cos(a), -rx * std::sin(a)) * 180 / kPi;
        p.save();
        p.translate(at);
        p.rotate(tangent + (i % 2 ? 30 : -30));
        ink(p, ellipse(QPointF(0, 0), 4.2, 1.9), i % 3 ? pal::green : pal::greenDark, 0.35);
        p.restore();
    }
    // Red ribbons bound in a figure of eight at top and bottom.
    for (const double y : {c.y() - ry, c.y() + ry})
        limb(p, lemniscate(QPointF(60, y), 7, 3.2), 1.8, pal::crimson);

    // The dancer in a violet drape that streams out behind her, a wand in each hand, one leg
    // crossed behind the other.
    const QPointF hd(60, 60);
    // The legs come first so the drapes cover their tops: one bends out to (70,130) and back in,
    // and the other runs almost straight down to (58,150).
    limb(p, smooth({{62, 120}, {70, 130}, {61, 140}}, false), 3.2, pal::flesh);
    limb(p, smooth({{58, 120}, {57, 136}, {58, 150}}, false), 3.4, pal::flesh);
    // The streaming drape is drawn before the arms and the main drape, so it lies behind both.
    QPainterPath trail(QPointF(64, 70));
    trail.cubicTo(QPointF(80, 76), QPointF(86, 96), QPointF(76, 112));
    trail.cubicTo(QPointF(72, 120), QPointF(78, 132), QPointF(82, 140));
    trail.cubicTo(QPointF(74, 136), QPointF(66, 124), QPointF(66, 112));
    trail.closeSubpath();
    ink(p, trail, vertical(70, 140, QColor(150, 110, 196), pal::purple.darker(115)), 0.5);
    limb(p, smooth({{55, 72}, {46, 78}, {40, 88}}, false), 2.6, pal::flesh);
    limb(p, smooth({{65, 72}, {74, 76}, {80, 84}}, false), 2.6, pal::flesh);
    const QPainterPath drape = smooth({{54, 68},
                                       {66, 68},
                                       {68, 84},
                                       {66, 100},
                                       {70, 112},
                                       {67, 124},
                                       {60, 122},
                                       {52, 125},
                                       {53, 108},
                                       {51, 92},
                                       {53, 80}},
                                      true);
    ink(p, drape, vertical(68, 125, QColor(168, 130, 210), pal::purple), 0.55);
    p.setPen(QPen(pal::purple.darker(140), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smooth({{55, 80}, {63, 96}, {58, 118}}, false));
    p.drawPath(smooth({{64, 78}, {60, 94}, {64, 114}}, false));
    // Each wand is an 18-unit stroke centred on the hand and tilted 1 unit across its length; the
    // points match the arm ends at (40,88) and (80,84), and the hand is drawn over the wand's
    // middle.
    for (const QPointF& h : {QPointF(40, 88), QPointF(80, 84)}) {
        limb(p, smooth({{h.x() - 0.5, h.y() - 9}, {h.x() + 0.5, h.y() + 9}}, false), 1.3,
             pal::white);
        figure::hand(p, h);
    }
    head(p, hd, 6, QColor(120, 80, 44), true);
}

} // namespace assetgen::emblem
