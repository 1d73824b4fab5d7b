// Justice, the Emperor and the Hierophant: the enthroned judges and rulers.
#include "emblems.h"
#include "figures.h"
#include "palette.h"
#include "shapes.h"

#include <cmath>

namespace assetgen::emblem {

using namespace draw;

namespace {

void stoneFloor(QPainter& p, double y) {
    ink(p, rect(QRectF(-2, y, 124, kPanelH - y + 2)),
        vertical(y, kPanelH, QColor(176, 170, 160), QColor(120, 114, 108)), 0.6);
    p.setPen(QPen(QColor(110, 104, 98), 0.45));
    p.drawLine(QPointF(0, y + 6), QPointF(120, y + 6));
}

// A ram's head with its horns curled on either side.
void ramHead(QPainter& p, QPointF c) {
    // Both horns are the same spiral. Its centre sits 5.2 to one side of c, and multiplying each x
    // offset by side mirrors it.
    for (int side : {-1, 1}) {
        const QPointF centre(c.x() + side * 5.2, c.y() + 0.5);
        QPainterPath horn;
        for (int i = 0; i <= 48; ++i) {
            // Over 49 points the angle sweeps from -150 to 250 degrees while the radius shrinks
            // from 5.2 to 1.3, so each horn curls inward more than one full turn.
            const double t = i / 48.0;
            const double a = (-150 + 400 * t) * kPi / 180;
            const double r = 5.2 * (1 - 0.75 * t);
            const QPointF pt(centre.x() + side * r * std::cos(a), centre.y() + r * std::sin(a));
            if (i == 0)
                horn.moveTo(pt);
            else
                horn.lineTo(pt);
        }
        limb(p, horn, 1.9, QColor(222, 196, 140));
    }
    // The face is painted after the horns, so it covers their inner starting ends. The two points
    // are the eyes.
    ink(p,
        smooth({{c.x() - 3.4, c.y() - 3},
                {c.x() + 3.4, c.y() - 3},
                {c.x() + 2.2, c.y() + 4},
                {c.x(), c.y() + 7.5},
                {c.x() - 2.2, c.y() + 4}},
               true),
        vertical(c.y() - 3, c.y() + 7, pal::white, QColor(200, 192, 176)), 0.45);
    p.setPen(QPen(pal::ink, 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(c.x() - 1.3, c.y() + 0.5));
    p.drawPoint(QPointF(c.x() + 1.3, c.y() + 0.5));
}

void key(QPainter& p, QPointF bow, double angle, const QColor& metal) {
    // Draws in the key's own frame, with the bow at the origin and the shaft along +y, turned by
    // angle degrees. Save and restore keep this transform out of later drawing.
    p.save();
    p.translate(bow);
    p.rotate(angle);
    const QLinearGradient g = horizontal(-4, 4, metal.lighter(130), metal.darker(120));
    ink(p, rect(QRectF(-1, 3, 2, 24)), g, 0.45);
    // The bit juts right of the shaft near its end, between y 21 and 27.
    ink(p, polygon({{1, 21}, {5, 21}, {5, 23}, {3.5, 23}, {3.5, 25}, {5, 25}, {5, 27}, {1, 27}}), g,
        0.4);
    // The bow is a ring: a disc of radius 4.2 with a 2.2 hole cut out.
    QPainterPath ring = circle(QPointF(0, 0), 4.2).subtracted(circle(QPointF(0, 0), 2.2));
    ink(p, ring, g, 0.45);
    p.restore();
}

} // namespace

// Paint order sets the layering: backdrop, veil, pillars and floor, then throne and robe, then
// sword and scales, and only then hands, head and crown. This puts the left hand over the sword
// grip.
void justice(QPainter& p) {
    sky(p, pal::goldLight, pal::gold);
    // The veil hung between the pillars.
    ink(p, rect(QRectF(18, 22, 84, 130)), vertical(22, 152, QColor(124, 84, 150), pal::purple),
        0.6);
    p.setPen(QPen(QColor(80, 52, 106), 0.6));
    // Eight folds at x 26 to 96, one every 10, each leaning 1 to the right over its length.
    for (double x = 26; x < 100; x += 10)
        p.drawLine(QPointF(x, 24), QPointF(x + 1, 150));
    pillar(p, QRectF(6, 30, 12, 120), pal::stone);
    pillar(p, QRectF(102, 30, 12, 120), pal::stone);
    stoneFloor(p, 150);

    figure::throne(p, QRectF(33, 34, 54, 114), pal::stone);
    figure::Pose pose;
    pose.head = {60, 54};
    pose.leftElbow = {44, 88};
    pose.leftHand = {40, 101};
    pose.rightElbow = {86, 92};
    pose.rightHand = {86, 80};
    figure::body(p, pose, pal::crimson, pal::green, pal::crimson);

    // The sword, upright.
    const QLinearGradient steel = horizontal(38, 42, pal::white, pal::stone);
    // The blade runs from its point at y 18 down to the guard at 96. It is centred on x 40 like
    // the grip and pommel, which the left hand at (40, 101) holds.
    ink(p, polygon({{38.2, 96}, {38.2, 24}, {40, 18}, {41.8, 24}, {41.8, 96}}), steel, 0.55);
    ink(p, rect(QRectF(33, 95.5, 14, 2.6)), goldBall(QPointF(40, 96), 7), 0.5);
    ink(p, rect(QRectF(38.8, 98, 2.4, 7)), pal::brown, 0.4);
    ink(p, circle(QPointF(40, 106.5), 1.9), goldBall(QPointF(40, 106.5), 2), 0.4);

    // The scales, level.
    p.setPen(QPen(pal::goldDark, 0.7));
    // Each pan hangs from one beam end by two cords that spread 5.5 to either side, down to y 103.
    for (double x : {71.0, 101.0}) {
        p.drawLine(QPointF(x, 84), QPointF(x - 5.5, 103));
        p.drawLine(QPointF(x, 84), QPointF(x + 5.5, 103));
    }
    // The beam spans 70 to 102, with its pivot at (86, 84) just below the right hand at (86, 80).
    ink(p, rect(QRectF(70, 82.8, 32, 2.4)), goldBall(QPointF(86, 84), 14), 0.5);
    ink(p, circle(QPointF(86, 84), 1.8), pal::gold, 0.4);
    for (double x : {71.0, 101.0}) {
        QPainterPath pan(QPointF(x - 7, 103));
        // A quadratic curve from x-7 to x+7, pulled toward y 110 and closed by its chord, makes a
        // shallow bowl.
        pan.quadTo(QPointF(x, 110), QPointF(x + 7, 103));
        pan.closeSubpath();
        ink(p, pan, goldBall(QPointF(x, 104), 7), 0.5);
    }
    figure::hands(p, pose);
    head(p, pose.head, pose.headRadius, QColor(120, 72, 40));
    ink(p, crownPath(QPointF(60, 49.5), 14, 8, 3), goldBall(QPointF(60, 45), 8), 0.55);
    ink(p, rect(QRectF(58.3, 45, 3.4, 3.4)), pal::crimson, 0.3);
}

void emperor(QPainter& p) {
    sky(p, QColor(214, 106, 52), QColor(246, 196, 128));
    mountains(p, 122, 66, QColor(150, 84, 60), 5);
    stoneFloor(p, 150);

    figure::throne(p, QRectF(26, 36, 68, 116), pal::stone);
    // Ram heads sit near both top corners of the throne and at its middle.
    ramHead(p, QPointF(32, 38));
    ramHead(p, QPointF(88, 38));
    ramHead(p, QPointF(60, 40));

    // The seat: a slab across the throne, resting on a block that reaches the floor.
    ink(p, rect(QRectF(30, 108, 60, 42)),
        horizontal(30, 90, pal::stone.lighter(112), pal::stoneDark), 0.6);
    // The slab is painted after the block, so it overlaps the block's top. The slab runs 22 to 98
    // across, against the block's 30 to 90.
    ink(p, rect(QRectF(22, 101, 76, 8)), vertical(101, 109, pal::stone.lighter(125), pal::stone),
        0.6);

    figure::Pose pose;
    pose.head = {60, 58};
    pose.headRadius = 7.5;
    pose.shoulder = 16;
    pose.hem = 29;
    pose.leftElbow = {42, 92};
    pose.leftHand = {40, 102};
    pose.rightElbow = {80, 94};
    pose.rightHand = {82, 102};
    pose.hemY = 142;
    figure::seatedBody(p, pose, 103, pal::crimson, pal::crimson.darker(120), pal::stone);
    // Armoured shins under the robe's hem.
    ink(p, rect(QRectF(47, 141, 8, 10)), horizontal(47, 55, pal::paleSky, pal::stoneDark), 0.5);
    ink(p, rect(QRectF(65, 141, 8, 10)), horizontal(65, 73, pal::paleSky, pal::stoneDark), 0.5);

    // The ankh sceptre and the orb.
    const QRadialGradient g = goldBall(QPointF(40, 70), 30);
    // One gradient centred at (40, 70) shades the shaft, bar and loop as a single piece. The shaft
    // ends at y 102, in the left hand at (40, 102).
    ink(p, rect(QRectF(38.8, 66, 2.4, 36)), g, 0.45);
    ink(p, rect(QRectF(34, 66, 12, 2.6)), g, 0.45);
    // The loop is an elliptical ring, 3.6 by 4.8 outside with a 1.8 by 3 hole, sitting just above
    // the crossbar at y 66.
    ink(p, ellipse(QPointF(40, 60), 3.6, 4.8).subtracted(ellipse(QPointF(40, 60), 1.8, 3)), g,
        0.45);
    // The orb rests above the right hand at (82, 102), and the two small rects above it form its
    // cross.
    ink(p, circle(QPointF(82, 96), 5.2), goldBall(QPointF(82, 96), 5.2), 0.5);
    ink(p, rect(QRectF(81.2, 87, 1.6, 4.5)), pal::gold, 0.35);
    ink(p, rect(QRectF(79.5, 88, 5, 1.4)), pal::gold, 0.35);
    figure::hands(p, pose);

    head(p, pose.head, pose.headRadius, pal::white, false, true);
    ink(p, crownPath(QPointF(60, 53), 17, 10, 4), goldBall(QPointF(60, 47), 10), 0.55);
    // Three gems, 5 apart, at x 55, 60 and 65. k is 0 only for the centre gem, which is crimson;
    // the two side gems are blue.
    for (int k = -1; k <= 1; ++k)
        ink(p, circle(QPointF(60 + k * 5, 50.5), 1.1), k ? pal::blue : pal::crimson, 0.3);
}

void hierophant(QPainter& p) {
    sky(p, QColor(150, 146, 160), QColor(206, 200, 196));
    pillar(p, QRectF(8, 30, 14, 124), pal::stone);
    pillar(p, QRectF(98, 30, 14, 124), pal::stone);
    stoneFloor(p, 150);
    figure::throne(p, QRectF(32, 38, 56, 114), pal::stoneDark);

    figure::Pose pose;
    pose.head = {60, 60};
    pose.leftElbow = {40, 88};
    pose.leftHand = {41, 74};
    pose.rightElbow = {80, 96};
    pose.rightHand = {82, 104};
    figure::body(p, pose, pal::white, pal::crimson, pal::crimson);
    // The stole's crosses.
    p.setPen(QPen(pal::gold, 0.8));
    // Three crosses, each 6 wide and 6 tall, down the stole at x 60.
    for (double y : {96.0, 116.0, 136.0}) {
        p.drawLine(QPointF(57, y), QPointF(63, y));
        p.drawLine(QPointF(60, y - 3), QPointF(60, y + 3));
    }

    // The papal cross, three bars.
    const QRadialGradient g = goldBall(QPointF(82, 60), 40);
    // The staff runs from y 30 to 152, past the floor line at 150, and passes the right hand at
    // (82, 104).
    ink(p, rect(QRectF(80.9, 30, 2.2, 122)), g, 0.45);
    // Each bar is 4 wider than the one above: 8, 12 and 16 wide at y 34, 40 and 46.
    for (int k = 0; k < 3; ++k) {
        const double w = 8 + k * 4;
        ink(p, rect(QRectF(82 - w / 2, 34 + k * 6, w, 2.2)), g, 0.4);
    }
    figure::hands(p, pose);
    // Two fingers raised in blessing.
    limb(p, smooth({{40.4, 72}, {40.1, 68.5}}, false), 0.8, pal::flesh);
    limb(p, smooth({{42, 72}, {42.2, 68.6}}, false), 0.8, pal::flesh);

    head(p, pose.head, pose.headRadius, QColor(150, 140, 130));
    // The triple crown.
    const QRadialGradient tiara = goldBall(QPointF(60, 44), 12);
    ink(p, smooth({{52, 54}, {51.5, 44}, {54, 36}, {60, 32}, {66, 36}, {68.5, 44}, {68, 54}}, true),
        tiara, 0.6);
    p.setPen(QPen(pal::goldDark, 0.8));
    for (double y : {50.0, 44.5, 39.0}) {
        // Half-widths are 8 for the band at y 50, 8.3 for the band at 44.5, and 7 for the top band
        // at 39.
        const double half = y > 48 ? 8 : (y > 42 ? 8.3 : 7);
        p.drawLine(QPointF(60 - half, y), QPointF(60 + half, y));
        // Stars are 3.2 apart, starting 2 inside the band's left end and stopping within 1 of its
        // right end. That gives five on the band at 50 (x 54 to 66.8) and four on the top band (x
        // 55 to 64.6).
        for (double x = 60 - half + 2; x < 60 + half - 1; x += 3.2)
            ink(p, starPath(QPointF(x, y - 1.1), 1.3, 0.5, 3, -90), pal::goldLight, 0.25);
    }
    ink(p, circle(QPointF(60, 30.5), 1.6), pal::gold, 0.4);

    // The crossed keys at his feet.
    key(p, QPointF(48, 154), -40, pal::gold);
    key(p, QPointF(72, 154), 40, QColor(200, 204, 214));
}

} // namespace assetgen::emblem
