// The High Priestess, the Empress and the Chariot: the crowned figures of moon, earth and will.
#include "emblems.h"
#include "figures.h"
#include "palette.h"
#include "raster.h"
#include "shapes.h"
#include "text.h"

#include <cmath>
#include <utility>

namespace assetgen::emblem {

using namespace draw;

namespace {

// Draws a 15-wide, 120-tall column whose top is at y 30 and whose left edge is x, then fills one
// centred glyph over it. The glyph is centred at x + 7.5, the column's horizontal middle, at y 72.
// So for x = 5 the letter sits at 12.5 on a column spanning 5 to 20.
void pillarWithLetter(QPainter& p, double x, const QColor& stone, const QColor& letter,
                      const char* text) {
    pillar(p, QRectF(x, 30, 15, 120), stone);
    p.fillPath(centredText(QString::fromLatin1(text), {11, true, true, 0}, QPointF(x + 7.5, 72)),
               letter);
}

// The inner rim has radius r - 2.2, and the spokes stop at that inner radius. For r = 12 each
// spoke is 9.8 long.
void spokedWheel(QPainter& p, QPointF c, double r) {
    ink(p, circle(c, r), pal::brown, 0.6);
    ink(p, circle(c, r - 2.2), QColor(226, 208, 170), 0.45);
    p.setPen(QPen(pal::brown, 1.2));
    // Eight spokes i * π/4 apart, one every 45 degrees, starting along the positive x axis.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawLine(c, QPointF(c.x() + (r - 2.2) * std::cos(a), c.y() + (r - 2.2) * std::sin(a)));
    }
    // The hub is inked after the spokes so it covers the point where all eight meet at the centre.
    ink(p, circle(c, 2.4), pal::gold, 0.4);
}

} // namespace

void highPriestess(QPainter& p) {
    sky(p, pal::night, pal::indigo);
    // The veil behind her, sewn with pomegranates.
    const QRectF veil(22, 24, 76, 126);
    // The veil spans x 22 to 98 and y 24 to 150, and its cream-to-parchment gradient runs over the
    // same y range.
    ink(p, rect(veil), vertical(24, 150, pal::cream, pal::parchment), 0.6);
    // Rng's constructor argument is a fixed literal, so the only per-fruit variation is the row
    // offset that r.range(-1, 1) returns.
    Rng r(3);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift right by 8, half the 16 column pitch, giving a staggered pattern. For
            // example, row 0 col 0 lands at (28, 32 + offset), and row 1 col 4 lands at x = 28 +
            // 64 + 8 = 100.
            const QPointF c(28 + col * 16 + (row % 2) * 8, 32 + row * 17 + r.range(-1, 1));
            // The inset veil spans x 25 to 95 and y 27 to 147. Only odd-row col-4 points fall
            // outside it, at x 100, so 3 of the 35 fruits are skipped.
            if (!veil.adjusted(3, 3, -3, -3).contains(c))
                continue;
            // The leaf is inked first, up and left of the centre, so the fruit circle drawn next
            // overlaps its lower edge.
            ink(p, ellipse(c + QPointF(-2.6, -3.6), 2, 1), pal::green, 0.3);
            ink(p, circle(c, 3), shaded(QRectF(c.x() - 3, c.y() - 3, 6, 6), pal::crimson), 0.4);
        }
    }
    // Dark column at x 5 to 20 with a white letter, mirrored by a light column at x 100 to 115
    // with an ink-coloured letter.
    pillarWithLetter(p, 5, QColor(58, 58, 70), pal::white, "B");
    pillarWithLetter(p, 100, QColor(232, 226, 212), pal::ink, "J");
    // The floor band spans y 150 to 182 and x -2 to 122. It is drawn after the pillars, whose
    // bases end at y 150, so it meets them exactly.
    ink(p, rect(QRectF(-2, 150, 124, 32)), vertical(150, 180, pal::blue, pal::night), 0.6);

    // Her seat, a plain stone cube, mostly hidden by her robes.
    ink(p, rect(QRectF(36, 108, 48, 42)), horizontal(36, 84, pal::paleSky, pal::stone), 0.6);

    // Both hands sit at y 109, below their elbows at 94, and close together at x 50 and 70, so
    // they rest in the lap. hemY 148 stops the robe just above the floor band at 150.
    figure::Pose pose;
    pose.head = {60, 58};
    pose.leftElbow = {42, 94};
    pose.leftHand = {50, 109};
    pose.rightElbow = {78, 94};
    pose.rightHand = {70, 109};
    pose.hemY = 148;
    // Drawn after the seat so the robe covers most of it, matching the comment above.
    figure::seatedBody(p, pose, 106, pal::white, pal::blue, pal::blue);
    // A cross centred on (60, 80). Both bars are 2.8 wide: the vertical one runs from y 74 to 86
    // and the horizontal one from x 54 to 66.
    ink(p,
        polygon({{58.6, 74},
                 {61.4, 74},
                 {61.4, 78.6},
                 {66, 78.6},
                 {66, 81.4},
                 {61.4, 81.4},
                 {61.4, 86},
                 {58.6, 86},
                 {58.6, 81.4},
                 {54, 81.4},
                 {54, 78.6},
                 {58.6, 78.6}}),
        pal::white, 0.45);
    // The scroll of the law lies across her lap, its far end tucked under a fold of the mantle.
    ink(p, rect(QRectF(46, 106, 26, 9)), vertical(106, 115, pal::white, pal::parchment), 0.5);
    // A small upright ellipse at the scroll's left edge, x 46, gives the rolled end.
    ink(p, ellipse(QPointF(46, 110.5), 2, 4.5), pal::parchment, 0.45);
    // Three text lines, 2.2 apart, inside the scroll's 106 to 115 band. They run from x 50 to 64,
    // stopping short of the fold that covers the right side.
    p.setPen(QPen(pal::stoneDark, 0.5));
    for (double y : {108.8, 111.0, 113.2})
        p.drawLine(QPointF(50, y), QPointF(64, y));
    // This fold reaches from x 61 to 81, so drawing it after the scroll (x 46 to 72) is what hides
    // the scroll's right end.
    ink(p,
        smooth({{75, 97},
                {81, 104},
                {80, 114},
                {71, 118.5},
                {61, 116.5},
                {62.5, 111},
                {70, 110},
                {74, 104}},
               true),
        vertical(102, 119, pal::blue.lighter(115), pal::blue.darker(110)), 0.6);
    // Hands are drawn after the fold so they sit on top of the mantle, not under it.
    figure::hands(p, pose);
    // The head comes after the body and hands so it overlaps the neckline. The crown and moon are
    // drawn over it next.
    head(p, pose.head, pose.headRadius, QColor(52, 40, 36), true);

    // The horned crown holding the full moon.
    for (int side : {-1, 1})
        limb(p,
             smooth({{60.0 + side * 3, 50}, {60.0 + side * 7.5, 46}, {60.0 + side * 6.5, 38}},
                    false),
             1.5, QColor(220, 224, 232));
    // The full moon is centred at (60, 42.5) with radius 4.6. Each horn runs from (60 ± 3, 50) up
    // to (60 ± 6.5, 38), so the disc sits between them.
    ink(p, circle(QPointF(60, 42.5), 4.6), vertical(38, 47, pal::white, pal::paleSky), 0.5);
    // And the crescent at her feet.
    ink(p, crescent(QPointF(60, 156), 10, QPointF(0, -5)), goldBall(QPointF(60, 158), 10), 0.55);
}

void empress(QPainter& p) {
    // The sky gradient runs from a warm yellow to a pale green that blends into the meadow.
    sky(p, QColor(250, 232, 170), QColor(182, 210, 150));
    // Cypresses and a far meadow.
    for (const double x : {10.0, 24.0, 96.0, 110.0})
        ink(p, ellipse(QPointF(x, 70 + (x > 20 && x < 100 ? 6 : 0)), 7, 34),
            horizontal(x - 7, x + 7, pal::green, pal::greenDark), 0.5);
    // The horizon is at y 112, so the cypress bases (about y 104 to 110) overlap it.
    ground(p, 112, QColor(150, 180, 100), pal::green, 2, 61);
    // Her throne: a tall padded back, buttoned like a quilt, and a deep cushion on the seat.
    const QPainterPath back =
        smooth({{30, 134}, {28, 70}, {36, 52}, {60, 46}, {84, 52}, {92, 70}, {90, 134}}, true);
    // The back is a closed outline spanning x 28 to 92 and y 46 to 134. It is kept as a path
    // because it is reused as the clip below.
    ink(p, back, vertical(46, 134, pal::rose, pal::crimson), 0.6);
    p.save();
    p.setClipPath(back);
    p.setPen(QPen(pal::crimson.darker(125), 0.45));
    // Twenty-one pairs of crossing diagonals, 12 apart. The first line of each pair satisfies x -
    // y = -20 + 12k, and the second x + y = 80 + 12k. A k range of -10..10 covers the whole back,
    // and the clip trims the overshoot.
    for (double k = -10; k <= 10; ++k) {
        const double a = -20 + 12 * k, b = 80 + 12 * k;
        p.drawLine(QPointF(a + 40, 40), QPointF(a + 140, 140));
        p.drawLine(QPointF(b - 40, 40), QPointF(b - 140, 140));
    }
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Buttons land on diagonal crossings. Row 0 col 0 at (30, 50) has x - y = -20 and x +
            // y = 80, matching k = 0 of both families. Odd rows add 6 to both x and y, which keeps
            // x - y fixed and raises x + y by 12, one line pitch.
            const QPointF c(30 + 12 * col + 6 * (row % 2), 50 + 6 * row);
            ink(p, circle(c, 1.0), pal::goldLight, 0.3);
        }
    }
    p.restore();
    // The seat front spans y 114 to 152, with a gold trim line across it at y 120.
    ink(p, rect(QRectF(32, 114, 56, 38)),
        vertical(114, 152, pal::crimson, pal::crimson.darker(130)), 0.6);
    p.setPen(QPen(pal::gold, 0.9));
    p.drawLine(QPointF(33, 120), QPointF(87, 120));
    const QPainterPath cushion = smooth({{28, 104},
                                         {60, 100.5},
                                         {92, 104},
                                         {94.5, 110},
                                         {92, 117},
                                         {60, 119},
                                         {28, 117},
                                         {25.5, 110}},
                                        true);
    // The cushion spans y 100.5 to 119, overlapping the top of the seat front at 114, and is drawn
    // over it.
    ink(p, cushion, vertical(100, 119, pal::rose.lighter(108), pal::crimson), 0.6);
    // Tassels hang at the cushion's two side points. x < 60 picks -1 for the left tassel and +1
    // for the right, so each bulges outward.
    for (const double x : {26.5, 93.5}) {
        // Each tassel is a three-point cord from y 115 down to 123, with a gold knob drawn at its
        // top.
        limb(p, smooth({{x, 115}, {x + (x < 60 ? -1 : 1), 119}, {x, 123}}, false), 1.4, pal::gold);
        ink(p, circle(QPointF(x, 115), 1.6), goldBall(QPointF(x, 115), 1.6), 0.3);
    }

    // The left hand (42, 80) sits above its elbow at y 92 and exactly on the sceptre's centre x of
    // 42. The right hand rests at (72, 110) on the cushion.
    figure::Pose pose;
    pose.head = {60, 60};
    pose.leftElbow = {42, 92};
    pose.leftHand = {42, 80};
    pose.rightElbow = {80, 98};
    pose.rightHand = {72, 110};
    pose.hemY = 146;
    // The returned gown outline is kept so the flower pattern can be clipped to it.
    const QPainterPath gown = figure::seatedBody(p, pose, 106, pal::white, QColor(), pal::white);
    // Small gold flowers woven into the gown.
    p.save();
    p.setClipPath(gown);
    // An 8 × 7 grid with 9 and 9.5 spacing. Odd rows shift by 4.5, half a column. It covers x 33
    // to 91.5 and y 78 to 144.5, and the clip set above keeps only flowers that fall on the gown.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QPointF c(33 + col * 9 + (row % 2) * 4.5, 78 + row * 9.5);
            ink(p, starPath(c, 2, 0.9, 5, -90), pal::gold, 0);
            ink(p, circle(c, 0.6), pal::crimson, 0);
        }
    }
    p.restore();
    // Her slippers on the step below the seat.
    for (const double x : {53.0, 67.0})
        ink(p, ellipse(QPointF(x, 147.5), 4, 2), pal::goldDark, 0.4);

    // The sceptre topped with the world.
    ink(p, rect(QRectF(41, 58, 2, 38)), goldBall(QPointF(42, 70), 20), 0.4);
    // The orb at (42, 56) sits just above the sceptre's top end at 58. Hands are drawn after so
    // the left hand covers the shaft.
    ink(p, circle(QPointF(42, 56), 3.2), goldBall(QPointF(42, 56), 3.2), 0.45);
    figure::hands(p, pose);
    head(p, pose.head, pose.headRadius, QColor(200, 150, 70), true);
    // Her crown of twelve stars.
    for (int i = 0; i < 12; ++i) {
        // i runs 0..11 with steps of 180/11 degrees, so the angles go from exactly 180 to exactly
        // 360 and span the upper half of the ellipse. With radii 15 × 14 about (60, 59), star 0
        // sits at (45, 59) and star 11 at (75, 59).
        const double a = (180 + i * 180.0 / 11) * kPi / 180;
        const QPointF c(60 + 15 * std::cos(a), 59 + 14 * std::sin(a));
        ink(p, starPath(c, 3.2, 1.3, 6, -90), goldBall(c, 3.2), 0.35);
    }
    // A closed green band over the forehead, between the crown stars and the face.
    ink(p, smooth({{52, 53}, {60, 50}, {68, 53}, {60, 52}}, true), pal::green, 0.35);

    // The heart-shaped shield with the sign of Venus.
    const QPointF s(27, 130);
    // The heart starts at its bottom tip (27, 147). One cubic runs up the left lobe to the notch
    // at (27, 123), and a mirrored cubic returns to the tip.
    QPainterPath heart(QPointF(s.x(), s.y() + 17));
    heart.cubicTo(QPointF(s.x() - 19, s.y() + 3), QPointF(s.x() - 14, s.y() - 16),
                  QPointF(s.x(), s.y() - 7));
    heart.cubicTo(QPointF(s.x() + 14, s.y() - 16), QPointF(s.x() + 19, s.y() + 3),
                  QPointF(s.x(), s.y() + 17));
    ink(p, heart, shaded(QRectF(s.x() - 16, s.y() - 14, 32, 32), QColor(150, 160, 186)), 0.7);
    // With NoBrush, the ellipse and lines below are stroked only. The round cap softens the stroke
    // ends.
    p.setPen(QPen(pal::gold, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The circle has radius 4.2 around (27, 129). Its bottom at 133.2 is exactly where the stem
    // starts, and the crossbar is at 137.4.
    p.drawEllipse(QPointF(s.x(), s.y() - 1), 4.2, 4.2);
    p.drawLine(QPointF(s.x(), s.y() + 3.2), QPointF(s.x(), s.y() + 11.5));
    p.drawLine(QPointF(s.x() - 3.6, s.y() + 7.4), QPointF(s.x() + 3.6, s.y() + 7.4));

    // Ripe wheat in the foreground: bearded ears on slender stems.
    Rng w(19);
    // x takes 52, 60, ..., 116, giving ten stalks. Each draws its own top (136 to 146) and lean
    // (-5 to 5) from w.
    for (double x = 52; x < 124; x += 8) {
        const double top = w.range(136, 146), lean = w.range(-5, 5);
        const QPointF ear(x + lean, top);
        p.setPen(QPen(pal::goldDark, 0.8));
        // Each stem runs from y 182 to 13 below the ear origin. That is near the lowest grain row,
        // which is centred at 11.5 and is 2.1 tall in half-height.
        p.drawLine(QPointF(x, 182), ear + QPointF(0, 13));
        // The ear is built in its own frame: the origin is at the ear, rotated by lean × 2.5
        // degrees (up to ±12.5). restore() returns to canvas coordinates before the next stalk's
        // stem.
        p.save();
        p.translate(ear);
        p.rotate(lean * 2.5);
        // Six grain rows 2.3 apart. Each side gets an awn slanting outward and up, from (±1.6,
        // 2.3k - 1.2) to (±4.2, 2.3k - 5.5), plus a grain ellipse.
        for (int k = 0; k < 6; ++k) {
            for (int side : {-1, 1}) {
                p.setPen(QPen(pal::goldDark, 0.35));
                p.drawLine(QPointF(side * 1.6, k * 2.3 - 1.2), QPointF(side * 4.2, k * 2.3 - 5.5));
                ink(p, ellipse(QPointF(side * 1.3, k * 2.3), 1.3, 2.1),
                    vertical(k * 2.3 - 2, k * 2.3 + 2, pal::goldLight, pal::gold), 0.25);
            }
        }
        p.restore();
    }
}

// Layers are painted back to front: sky, city, river, ground, canopy, wheels, charioteer, chariot
// box, hands and head, then the sphinxes.
void chariot(QPainter& p) {
    sky(p, pal::goldLight, QColor(250, 238, 196));
    // A walled city across the river.
    QPainterPath city = rect(QRectF(-2, 102, 124, 12));
    // std::fmod(x, 7.0) staggers the tower heights: x = 4, 20, 86 and 104 give offsets 4, 6, 2 and
    // 6, so the tops fall at y 94, 96, 92 and 96.
    for (const double x : {4.0, 20.0, 86.0, 104.0})
        city.addRect(QRectF(x, 90 + std::fmod(x, 7.0), 10, 20));
    // The winding fill rule makes the overlaps between wall and towers count as filled.
    // simplified() then merges the subpaths into one outline, so the stroke does not show their
    // internal edges.
    city.setFillRule(Qt::WindingFill);
    ink(p, city.simplified(), vertical(88, 114, QColor(170, 170, 190), QColor(130, 130, 150)), 0.5);
    // The river band spans y 113 to 119, and the ground starting at 118 overlaps its lower edge.
    ink(p, rect(QRectF(-2, 113, 124, 6)), horizontal(0, 120, pal::sky, pal::blue), 0.4);
    ground(p, 118, QColor(206, 190, 150), QColor(168, 148, 110), 1, 7);

    // The canopy of stars on its four posts.
    for (const double x : {28.0, 92.0})
        ink(p, rect(QRectF(x - 1.5, 26, 3, 80)),
            horizontal(x - 1.5, x + 1.5, pal::goldLight, pal::goldDark), 0.45);
    // Traced clockwise from the top-left: the top edge, down the right side to y 28, then scallops
    // leftward. closeSubpath() closes back to (22, 18).
    QPainterPath canopy(QPointF(22, 18));
    canopy.lineTo(98, 18);
    canopy.lineTo(98, 28);
    // Eight scallops 9.5 wide cover 76 units, from x 98 back to 22, the left edge. Each control
    // point dips to y 33 at the scallop's middle.
    for (int i = 0; i < 8; ++i)
        canopy.quadTo(QPointF(98 - i * 9.5 - 4.75, 33), QPointF(98 - (i + 1) * 9.5, 28));
    canopy.closeSubpath();
    ink(p, canopy, vertical(18, 32, pal::blue, pal::indigo), 0.6);
    // Six stars from x 29 to 91 in steps of 12.4. They alternate between y 23.5 and 25.
    for (int i = 0; i < 6; ++i)
        ink(p, starPath(QPointF(29 + i * 12.4, 23.5 + (i % 2) * 1.5), 2.6, 1.1, 6, -90),
            pal::goldLight, 0.25);

    // Both wheels are centred at y 130, below the box's bottom at 136 minus their radius of 12.
    // They are drawn before the box, which covers their upper part.
    spokedWheel(p, QPointF(22, 130), 12);
    spokedWheel(p, QPointF(98, 130), 12);

    // The charioteer: armour, a wand, a star on his brow.
    figure::Pose pose;
    // Shoulder 15, hem 18 and hemY 104 set the torso's proportions. The box drawn later starts at
    // y 95, so everything below that is hidden.
    pose.head = {60, 52};
    pose.shoulder = 15;
    pose.hem = 18;
    pose.hemY = 104;
    // The left hand (40, 76) sits above its elbow at y 84 and on the wand's centre line x 40.1.
    // The right arm hangs down to (76, 98) at the box rim.
    pose.leftElbow = {42, 84};
    pose.leftHand = {40, 76};
    pose.rightElbow = {78, 86};
    pose.rightHand = {76, 98};
    // The body is drawn first so the breastplate, star and crescents sit on it. The wand is drawn
    // after them but before the box.
    figure::body(p, pose, pal::stone, QColor(), pal::stone);
    // The breastplate spans x 50 to 70 and y 66 to 90. Its shaded fill rect is the same box.
    ink(p, smooth({{50, 66}, {70, 66}, {69, 84}, {60, 90}, {51, 84}}, true),
        shaded(QRectF(50, 66, 20, 24), pal::paleSky, 0.3), 0.55);
    ink(p, starPath(QPointF(60, 76), 4, 1.6, 8, -90), pal::goldLight, 0.35);
    for (int side : {-1, 1})
        ink(p, crescent(QPointF(60 + side * 13, 67), 4.2, QPointF(0, -2.4)), pal::goldLight, 0.4);
    // The wand shaft is 2.2 wide, from x 39 to 41.2, with its knob centred at 40.1, the shaft's
    // middle.
    ink(p, rect(QRectF(39, 48, 2.2, 40)), pal::goldDark, 0.4);
    ink(p, circle(QPointF(40.1, 47), 2), pal::goldLight, 0.4);

    // The chariot, a cube of stone with the winged sun.
    ink(p, rect(QRectF(30, 98, 60, 38)), shaded(QRectF(30, 98, 60, 38), QColor(150, 160, 190), 0.2),
        0.7);
    // The gold rim spans x 28 to 92, slightly wider than the box (30 to 90), and overlaps its top
    // edge at y 98.
    ink(p, rect(QRectF(28, 95, 64, 5)), goldBall(QPointF(60, 96), 30), 0.5);
    // The two wings mirror each other through side. Each runs from 4 off the centre line out to 26
    // and back along a lower curve, so the sun disc at (60, 116) covers their inner roots.
    for (int side : {-1, 1}) {
        QPainterPath wing(QPointF(60 + side * 4, 114));
        wing.cubicTo(QPointF(60 + side * 14, 106), QPointF(60 + side * 22, 108),
                     QPointF(60 + side * 26, 110));
        wing.cubicTo(QPointF(60 + side * 20, 114), QPointF(60 + side * 14, 118),
                     QPointF(60 + side * 4, 118));
        wing.closeSubpath();
        ink(p, wing, vertical(106, 118, pal::goldLight, pal::gold), 0.45);
    }
    ink(p, circle(QPointF(60, 116), 4.6), goldBall(QPointF(60, 116), 4.6), 0.45);
    // Hands and head are drawn after the box so the right hand at y 98 stays visible on the rim.
    figure::hands(p, pose);
    head(p, pose.head, pose.headRadius, QColor(150, 110, 60));
    // The head band is drawn over the head, with the star centred just above it at y 42.
    ink(p, rect(QRectF(53, 45.4, 14, 2.4)), pal::gold, 0.4);
    ink(p, starPath(QPointF(60, 42), 5, 1.8, 8, -90), goldBall(QPointF(60, 42), 5), 0.45);

    // The black and the white sphinx draw it, each facing away, pulling its own way.
    for (const auto& [x, coat] :
         {std::pair{8.0, QColor(60, 60, 72)}, std::pair{112.0, QColor(238, 232, 220)}}) {
        // The frame is moved to each sphinx's base point. Scaling x by -1.25 for the left one (x =
        // 8) mirrors it, so the two face opposite ways. restore() undoes both for the next
        // iteration.
        p.save();
        p.translate(x, 174);
        p.scale(x < 60 ? -1.25 : 1.25, 1.25);
        figure::sphinx(p, coat);
        p.restore();
    }
}

} // namespace assetgen::emblem
