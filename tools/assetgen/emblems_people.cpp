// The Lovers, the Hanged Man and Strength.
#include "emblems.h"
#include "figures.h"
#include "palette.h"
#include "raster.h"
#include "shapes.h"

#include <cmath>

namespace assetgen::emblem {

using namespace draw;

namespace {

// A standing figure in a long robe, arms at its sides or reaching toward `hand`.
void standing(QPainter& p, QPointF headAt, double r, const QColor& hair, bool longHair,
              const QColor& cloth, QPointF leftHand, QPointF rightHand) {
    // The neck sits one unit below the head's bottom edge. The robe always runs down to y 170
    // whatever the head height, and its gradient spans the same range.
    const QPointF neck(headAt.x(), headAt.y() + r + 1);
    ink(p, robe(neck, r * 1.7, r * 2.1, 170),
        vertical(neck.y(), 170, cloth.lighter(112), cloth.darker(115)), 0.6);
    // Shoulders sit 1.45 × r to either side and 3 below the neck. For r = 5.6 that is ±8.12.
    const QPointF ls(neck.x() - r * 1.45, neck.y() + 3), rs(neck.x() + r * 1.45, neck.y() + 3);
    // The middle control point is the shoulder–hand midpoint pushed 2 outward, -2 for the left arm
    // and +2 for the right, so both arms bow away from the body.
    limb(p, smooth({ls, (ls + leftHand) / 2 + QPointF(-2, 0), leftHand}, false), 3.4, cloth);
    limb(p, smooth({rs, (rs + rightHand) / 2 + QPointF(2, 0), rightHand}, false), 3.4, cloth);
    figure::hand(p, leftHand);
    figure::hand(p, rightHand);
    // The head is drawn last so it covers the top of the robe and the shoulders.
    head(p, headAt, r, hair, longHair);
}

QPainterPath lionHead(QPointF c, double s) {
    // Seven points scaled by s around c, closed. The furthest point, -7.5s on the left, forms the
    // muzzle. For s = 1.6 the head spans x from c - 12 to c + 8 and y from c - 9.6 to c + 10.4.
    return smooth({{c.x() - 5 * s, c.y() - 3 * s},
                   {c.x() - 1 * s, c.y() - 6 * s},
                   {c.x() + 4 * s, c.y() - 4 * s},
                   {c.x() + 5 * s, c.y() + 2 * s},
                   {c.x() + 1 * s, c.y() + 6.5 * s},
                   {c.x() - 4 * s, c.y() + 5 * s},
                   {c.x() - 7.5 * s, c.y() + 1 * s}},
                  true);
}

} // namespace

void lovers(QPainter& p) {
    sky(p, QColor(120, 160, 214), QColor(236, 236, 218));
    const QPointF sunAt(60, 34);
    glow(p, sunAt, 46, pal::goldLight, 0.8);
    // The rays start at the sun's radius of 22, so the disc drawn next covers their inner ends.
    ink(p, rays(sunAt, 22, 40, 24, true), vertical(0, 70, pal::goldLight, pal::gold), 0.4);
    ink(p, circle(sunAt, 22), goldBall(sunAt, 22), 0.6);

    // The angel above the clouds, wings spread in blessing.
    for (int side : {-1, 1}) {
        // The two wings mirror each other through side. Each is closed by three cubics: from the
        // shoulder out to its tip at 60 ± 50, back along a notched trailing edge, and in to 60 ±
        // 8.
        QPainterPath wing(QPointF(60 + side * 5, 46));
        wing.cubicTo(QPointF(60 + side * 18, 24), QPointF(60 + side * 40, 22),
                     QPointF(60 + side * 50, 30));
        wing.cubicTo(QPointF(60 + side * 42, 36), QPointF(60 + side * 44, 42),
                     QPointF(60 + side * 36, 46));
        wing.cubicTo(QPointF(60 + side * 32, 52), QPointF(60 + side * 22, 54),
                     QPointF(60 + side * 8, 56));
        wing.closeSubpath();
        ink(p, wing, vertical(22, 56, pal::rose, pal::crimson), 0.6);
        p.setPen(QPen(pal::crimson.darker(130), 0.5));
        // Three feather lines per wing fan out from near the shoulder at 60 ± 10, y 50.
        for (int k = 1; k <= 3; ++k)
            p.drawLine(QPointF(60 + side * 10, 50), QPointF(60 + side * (18 + k * 9), 30 + k * 5));
    }
    // The robe's lower end at y 70 is later covered by the cloud, which spans y 62 to 80.
    ink(p, robe(QPointF(60, 47), 8, 10, 70), vertical(47, 70, QColor(150, 110, 180), pal::purple),
        0.6);
    limb(p, smooth({{53, 50}, {44, 52}, {36, 56}}, false), 2.6, pal::purple);
    limb(p, smooth({{67, 50}, {76, 52}, {84, 56}}, false), 2.6, pal::purple);
    // The hands sit just past the arm ends at x 36 and 84.
    figure::hand(p, QPointF(35, 56.5));
    figure::hand(p, QPointF(85, 56.5));
    head(p, QPointF(60, 40), 5.6, pal::orange, true);
    ink(p, cloud(QPointF(60, 72), 88, 18, 5), vertical(62, 80, pal::white, QColor(200, 208, 222)),
        0.5);

    mountains(p, 128, 92, QColor(120, 130, 170), 13);
    ground(p, 124, pal::green, pal::greenDark, 2, 3);

    // Behind her the tree of knowledge with its serpent; behind him the tree of flames.
    ink(p, rect(QRectF(17, 100, 4, 60)), pal::brown, 0.45);
    ink(p, cloud(QPointF(19, 96), 30, 26, 8), vertical(82, 108, pal::green, pal::greenDark), 0.5);
    // Six fruits drawn at positions from r inside the crown's box, x 8 to 30 and y 86 to 104.
    Rng r(6);
    for (int i = 0; i < 6; ++i)
        ink(p, circle(QPointF(r.range(8, 30), r.range(86, 104)), 1.7), pal::crimson, 0.3);
    // The serpent is stroked as a zigzag up the trunk, from y 150 to 106.
    limb(p, smooth({{16, 150}, {23, 140}, {15, 128}, {23, 116}, {18, 106}}, false), 1.4,
         QColor(120, 170, 80));
    ink(p, rect(QRectF(99, 100, 4, 60)), pal::brown, 0.45);
    ink(p, cloud(QPointF(101, 96), 28, 24, 9), vertical(82, 108, pal::green, pal::greenDark), 0.5);
    for (int i = 0; i < 9; ++i) {
        // Nine angles from -170° to -10° in 20° steps, around an ellipse with radii 12 × 10. They
        // cover the upper half of the right tree's crown.
        const double a = (-170 + i * 20) * kPi / 180;
        const QPointF base(101 + 12 * std::cos(a), 96 + 10 * std::sin(a));
        p.save();
        p.translate(base);
        // Rotating by the angle plus 90° turns the flame's local up direction (negative y) into
        // the outward direction (cos a, sin a). For a = -90° the rotation is 0 and the flame at
        // the top points straight up.
        p.rotate(a * 180 / kPi + 90);
        ink(p, flame(QPointF(0, 0), 3.6, 7, 0), vertical(-7, 0, pal::goldLight, pal::orange), 0.3);
        p.restore();
    }

    // The woman stands on the left with long hair and the man on the right with short hair. Their
    // inner hands, at (45, 128) and (75, 128), reach toward the middle.
    standing(p, QPointF(36, 112), 5.6, QColor(196, 140, 64), true, pal::rose, {30, 140}, {45, 128});
    standing(p, QPointF(84, 112), 5.6, QColor(110, 72, 44), false, pal::sky, {75, 128}, {90, 140});
}

void hangedMan(QPainter& p) {
    sky(p, QColor(170, 196, 222), QColor(236, 236, 226));
    // The ground starts at y 166, just above the trunk's foot at 168.
    ground(p, 166, pal::green, pal::greenDark, 1.5, 29);
    // The living tau: a cross-beam of green wood on its trunk, leaves sprouting.
    ink(p, polygon({{54, 168}, {55, 24}, {65, 24}, {66, 168}}),
        horizontal(54, 66, QColor(150, 110, 70), QColor(96, 66, 42)), 0.6);
    ink(p, smooth({{10, 16}, {60, 14.5}, {110, 16}, {110, 26}, {60, 25}, {10, 26}}, true),
        vertical(14, 26, QColor(164, 124, 80), QColor(104, 72, 46)), 0.6);
    for (const QPointF& l : {QPointF(20, 17), QPointF(34, 17), QPointF(88, 17), QPointF(101, 17),
                             QPointF(56, 40), QPointF(64, 46)}) {
        ink(p, ellipse(l + QPointF(0, -2), 2, 3.4), pal::green, 0.35);
        ink(p, ellipse(l + QPointF(2.6, -1), 1.6, 2.6), pal::green, 0.35);
    }

    // Hanging by one foot, the other leg crossed behind the knee; hands behind his back.
    limb(p, smooth({{60, 96}, {77, 78}, {63, 66}}, false), 5.2, pal::crimson);
    // The straight leg hangs from the beam: it runs from y 30 down to the hip at 96. The gold shoe
    // is drawn at y 29 and the rope lines at y 25 to 30 above it.
    limb(p, smooth({{60, 30}, {60, 64}, {60, 96}}, false), 5.4, pal::crimson);
    ink(p, ellipse(QPointF(60, 29), 3.6, 2.6), pal::gold, 0.45);
    ink(p, ellipse(QPointF(63, 66), 2.4, 3.4), pal::gold, 0.45);
    p.setPen(QPen(pal::brown, 1.3));
    p.drawLine(QPointF(58, 25), QPointF(59, 30));
    p.drawLine(QPointF(62, 25), QPointF(61, 30));
    // Both arms bend outward and back in to meet at y 102. They are drawn before the tunic so it
    // covers their upper ends, leaving the arms behind the body.
    limb(p, smooth({{52, 130}, {44, 116}, {56, 102}}, false), 4, pal::blue);
    limb(p, smooth({{68, 130}, {76, 116}, {64, 102}}, false), 4, pal::blue);
    ink(p, smooth({{50, 94}, {70, 94}, {71, 112}, {69, 134}, {51, 134}, {49, 112}}, true),
        vertical(94, 134, pal::blue.lighter(120), pal::blue.darker(110)), 0.6);
    // The belt spans y 101 to 104.4, and a gold line runs down the tunic from just below it.
    ink(p, rect(QRectF(49.5, 101, 21, 3.4)), pal::gold, 0.4);
    p.setPen(QPen(pal::goldLight, 0.8));
    p.drawLine(QPointF(60, 105), QPointF(60, 133));

    // His halo: the light of what he has understood.
    const QPointF hd(60, 143);
    glow(p, hd, 24, pal::goldLight, 0.95);
    p.setPen(QPen(pal::gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hd, 14, 14);
    // Upside down: hair falls toward the ground.
    ink(p,
        smooth(
            {{52, 140}, {68, 140}, {69, 151}, {64.5, 155.5}, {60, 153.5}, {55.5, 155.5}, {51, 151}},
            true),
        pal::goldLight.darker(115), 0.5);
    // The face ellipse is centred at (60, 141.5) and spans about y 134 to 149, matching the
    // gradient's range of 133 to 150.
    ink(p, ellipse(hd + QPointF(0, -1.5), 6.6, 7.6),
        vertical(133, 150, pal::flesh.darker(110), pal::flesh), 0.55);
    p.setPen(QPen(pal::ink, 0.65, Qt::SolidLine, Qt::RoundCap));
    // Two short horizontal strokes stand in for closed eyes, on either side of x 60.
    p.drawLine(QPointF(56, 143), QPointF(58.4, 143));
    p.drawLine(QPointF(61.6, 143), QPointF(64, 143));
}

void strength(QPainter& p) {
    sky(p, pal::goldLight, QColor(252, 246, 226));
    glow(p, QPointF(24, 30), 40, pal::white, 0.8);
    mountains(p, 118, 64, QColor(130, 150, 190), 21);
    ground(p, 114, QColor(150, 186, 104), pal::green, 2, 37);

    // The lion and the woman fill the foreground.
    p.save();
    p.translate(60, 168);
    p.scale(1.14, 1.14);
    p.translate(-60, -158);
    // The lion, golden, head turned to her.
    const QLinearGradient fur = vertical(100, 156, QColor(238, 196, 110), QColor(196, 140, 60));
    // The tail is drawn first, curling up from the rump at (100, 122), with its tuft at (106, 92),
    // so the body covers its root.
    limb(p, smooth({{100, 122}, {110, 110}, {112, 96}, {106, 92}}, false), 2.2,
         QColor(220, 170, 90));
    ink(p, ellipse(QPointF(106, 92), 3, 3.6), pal::brown, 0.45);
    // Four legs at x 44, 54, 86 and 96. Each is a closed shape from y 128 down to a paw at 156.5.
    // They are drawn before the body, which overlaps their tops.
    for (const double x : {44.0, 54.0, 86.0, 96.0}) {
        ink(p,
            smooth({{x - 3.4, 128},
                    {x + 3.4, 128},
                    {x + 3, 146},
                    {x + 4.6, 154},
                    {x + 2, 156.5},
                    {x - 3, 156.5},
                    {x - 3.2, 146}},
                   true),
            fur, 0.5);
    }
    ink(p,
        smooth({{36, 118}, {60, 110}, {92, 112}, {104, 122}, {100, 138}, {70, 140}, {40, 138}},
               true),
        fur, 0.6);
    // The mane is a 16-pointed star with outer radius 19 and inner radius 13 around lh. It is
    // drawn before the head so the face sits on it.
    const QPointF lh(32, 116);
    ink(p, starPath(lh, 19, 13, 16, -90),
        vertical(96, 136, QColor(196, 110, 50), QColor(140, 76, 34)), 0.6);
    // lionHead at scale 1.6 spans x 20 to 40 around lh. The jaw, mouth line and eye that follow
    // are placed relative to lh.
    ink(p, lionHead(lh, 1.6), vertical(106, 126, QColor(244, 206, 128), QColor(210, 156, 74)), 0.6);
    // Jaws held closed under her hands.
    ink(p, ellipse(lh + QPointF(-7.5, 3.5), 3, 2), pal::brown, 0.4);
    p.setPen(inkPen(0.7));
    p.drawLine(lh + QPointF(-11, 6.5), lh + QPointF(-2, 7.5));
    ink(p, circle(lh + QPointF(-1, -2.5), 1.1), pal::ink, 0);

    // She bends over him, in white, crowned with flowers, the lemniscate above her.
    const QPointF hd(58, 62);
    // The woman's robe is drawn after the lion so she overlaps it.
    ink(p, robe(QPointF(60, 69), 11, 18, 140), vertical(69, 140, pal::white, pal::paleSky), 0.6);
    // The two arms end at her hands at y 104 and 125, just above and below the lion's head at y
    // 116, so they clasp his jaws from both sides.
    limb(p, smooth({{52, 74}, {42, 90}, {31, 103}}, false), 3.8, pal::white);
    limb(p, smooth({{67, 76}, {54, 102}, {38, 124}}, false), 3.8, pal::white);
    figure::hand(p, QPointF(30, 104));
    figure::hand(p, QPointF(37, 125));
    head(p, hd, 6.4, QColor(200, 150, 70), true);
    for (int i = 0; i < 6; ++i) {
        // Six flowers from 200° to 340° in 28° steps, on a 6.6 × 6 ellipse raised by 1 around the
        // head. They sit across the top of the head and alternate crimson and rose.
        const double a = (200 + i * 28) * kPi / 180;
        ink(p, circle(QPointF(hd.x() + 6.6 * std::cos(a), hd.y() + 6 * std::sin(a) - 1), 1.5),
            i % 2 ? pal::rose : pal::crimson, 0.3);
    }
    // A chain of flowers from her waist to the lion's mane.
    p.setPen(QPen(pal::green, 1.0));
    p.setBrush(Qt::NoBrush);
    // The chain is stroked only, because of the NoBrush above. It runs from the waist at (66, 100)
    // to the mane at (46, 114).
    p.drawPath(smooth({{66, 100}, {58, 110}, {46, 114}}, false));
    // Four rose blossoms step 5.5 left and 3.2 down, from (64, 103) to (47.5, 112.6).
    for (int i = 0; i < 4; ++i)
        ink(p, circle(QPointF(64 - i * 5.5, 103 + i * 3.2), 1.4), pal::rose, 0.3);
    // The lemniscate is centred at (58, 45), above her head, whose top is at 62 - 6.4 = 55.6.
    limb(p, lemniscate(QPointF(58, 45), 9, 3.8), 1.3, pal::gold);
    p.restore();
}

} // namespace assetgen::emblem
