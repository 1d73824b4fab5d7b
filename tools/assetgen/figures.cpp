/*
 * Draws the figure parts that the emblem painters reuse: standing and seated gowned bodies built
 * from a Pose, hands, a throne back, the four corner creatures and a lying sphinx. Each function
 * paints straight onto the given QPainter in back-to-front order, so later shapes cover earlier
 * ones, and several leave the pen and brush changed afterwards. body and seatedBody read the same
 * Pose fields, put the neck 1.5 below the head circle and run the sleeves out to the pose's hands,
 * but draw neither the head nor the hands. cornerBeing undoes its transform with save/restore,
 * while sphinx draws around the origin, so where it lands depends on the painter's current
 * transform.
 */
#include "figures.h"

#include "palette.h"
#include "shapes.h"

namespace assetgen::figure {

using namespace draw;

// Passing an invalid QColor, such as a default-constructed one, as mantle skips the cloak; the
// gown's gradient runs from the neck to pose.hemY.
void body(QPainter& p, const Pose& pose, const QColor& gownColour, const QColor& mantle,
          const QColor& sleeves) {
    const QPointF neck(pose.head.x(), pose.head.y() + pose.headRadius + 1.5);
    const double top = neck.y(), bottom = pose.hemY;
    if (mantle.isValid()) {
        // A cloak over the shoulders, open at the front.
        QPainterPath cloak = robe(neck, pose.shoulder + 2, pose.hem + 3, bottom + 1);
        ink(p, cloak, vertical(top, bottom, mantle.lighter(115), mantle.darker(115)), 0.7);
    }
    // With a cloak, the gown narrows by 4 at the shoulders and 6 at the hem, so the cloak shows on
    // both sides.
    QPainterPath gown = robe(neck, pose.shoulder - (mantle.isValid() ? 4 : 0),
                             pose.hem - (mantle.isValid() ? 6 : 0), bottom);
    ink(p, gown, vertical(top, bottom, gownColour.lighter(112), gownColour.darker(112)), 0.7);
    // Folds of the cloth over the knees.
    p.setPen(QPen(gownColour.darker(135), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double cx = pose.head.x();
    // Each fold starts 55% of the way from the neck to the hem and fans outward: for dx = 8 it
    // runs from cx + 4.8 to cx + 10.4 at the hem, while the dx = 0 fold runs straight down the
    // middle.
    for (double dx : {-8.0, 0.0, 8.0}) {
        QPainterPath fold(QPointF(cx + dx * 0.6, top + (bottom - top) * 0.55));
        fold.quadTo(QPointF(cx + dx * 1.1, top + (bottom - top) * 0.8),
                    QPointF(cx + dx * 1.3, bottom - 1));
        p.drawPath(fold);
    }
    // The sleeves start 2.5 inside each shoulder edge and 3 below the neck, and are drawn last so
    // they lie over the gown and the cloak.
    const QPointF ls(cx - pose.shoulder + 2.5, top + 3), rs(cx + pose.shoulder - 2.5, top + 3);
    limb(p, smooth({ls, pose.leftElbow, pose.leftHand}, false), 5.2, sleeves);
    limb(p, smooth({rs, pose.rightElbow, pose.rightHand}, false), 5.2, sleeves);
}

QPainterPath seatedBody(QPainter& p, const Pose& pose, double lapY, const QColor& gownColour,
                        const QColor& mantle, const QColor& sleeves) {
    const double cx = pose.head.x();
    const QPointF neck(cx, pose.head.y() + pose.headRadius + 1.5);
    const double top = neck.y(), bottom = pose.hemY, kneeY = lapY + 11;
    const double inset = mantle.isValid() ? 4 : 0;
    // With a cloak, inset is 4. For shoulder 14 and hem 20, waist = 14 × 0.8 − 4 = 7.2 and knee =
    // 20 × 0.72 − 2 = 12.4, so in that case the knees spread wider than the waist.
    const double waist = pose.shoulder * 0.8 - inset, knee = pose.hem * 0.72 - inset / 2;
    if (mantle.isValid()) {
        // The cloak falls from the shoulders past the seat to the floor on either side.
        QPainterPath cloak = robe(neck, pose.shoulder + 2, pose.hem + 3, bottom + 1);
        ink(p, cloak, vertical(top, bottom, mantle.lighter(115), mantle.darker(115)), 0.7);
    }
    // Below the knees, in the shadow of the lap.
    const QPainterPath skirt = polygon({{cx - knee, kneeY - 2},
                                        {cx + knee, kneeY - 2},
                                        {cx + knee + 2.5, bottom},
                                        {cx - knee - 2.5, bottom}});
    // The skirt starts 2 above the knee line so the lap, drawn next, covers its top edge; the
    // skirt flares 2.5 wider on each side at the hem.
    ink(p, skirt, vertical(kneeY, bottom, gownColour.darker(112), gownColour.darker(135)), 0.7);
    p.setPen(QPen(gownColour.darker(150), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The folds start at −0.55, 0 and 0.55 of the knee half-width and end at the same fractions of
    // knee + 2 at the hem, spreading with the skirt.
    for (double dx : {-0.55, 0.0, 0.55}) {
        QPainterPath fold(QPointF(cx + dx * knee, kneeY + 1));
        fold.quadTo(QPointF(cx + dx * knee * 1.05, (kneeY + bottom) / 2),
                    QPointF(cx + dx * (knee + 2), bottom - 1));
        p.drawPath(fold);
    }
    // The thighs, lit from above, with the two knees rounding off their front edge.
    QPainterPath lap(QPointF(cx - waist, lapY - 2));
    lap.cubicTo(QPointF(cx - knee - 1, lapY), QPointF(cx - knee - 2, kneeY - 3),
                QPointF(cx - knee, kneeY));
    lap.quadTo(QPointF(cx - knee / 2, kneeY + 3.5), QPointF(cx, kneeY));
    lap.quadTo(QPointF(cx + knee / 2, kneeY + 3.5), QPointF(cx + knee, kneeY));
    lap.cubicTo(QPointF(cx + knee + 2, kneeY - 3), QPointF(cx + knee + 1, lapY),
                QPointF(cx + waist, lapY - 2));
    lap.closeSubpath();
    ink(p, lap, vertical(lapY - 2, kneeY + 3, gownColour.lighter(118), gownColour), 0.7);
    p.setPen(QPen(gownColour.darker(140), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, lapY + 1), QPointF(cx, kneeY - 0.5));
    // The body above the lap.
    const QPainterPath torso = robe(neck, pose.shoulder - inset, waist + 1, lapY);
    ink(p, torso, vertical(top, lapY, gownColour.lighter(112), gownColour), 0.7);
    const QPointF ls(cx - pose.shoulder + 2.5, top + 3), rs(cx + pose.shoulder - 2.5, top + 3);
    limb(p, smooth({ls, pose.leftElbow, pose.leftHand}, false), 5.2, sleeves);
    limb(p, smooth({rs, pose.rightElbow, pose.rightHand}, false), 5.2, sleeves);
    return torso.united(lap).united(skirt);
}

// A hand is a single flesh disc of radius 2.3; hands draws one at each of the pose's two hand
// points.
void hand(QPainter& p, QPointF at) {
    ink(p, circle(at, 2.3), pal::flesh, 0.5);
}

void hands(QPainter& p, const Pose& pose) {
    hand(p, pose.leftHand);
    hand(p, pose.rightHand);
}

// The back gets horizontal shading, then an inner panel inset 4 on every side; back must be more
// than 8 wide and tall, or the inset rectangle turns inside out.
void throne(QPainter& p, const QRectF& back, const QColor& stone) {
    ink(p, rect(back), horizontal(back.left(), back.right(), stone.lighter(125), stone.darker(125)),
        0.7);
    ink(p, rect(back.adjusted(4, 4, -4, -4)),
        vertical(back.top(), back.bottom(), stone.darker(110), stone.darker(130)), 0.5);
}

// The seed 300 + which gives each corner its own fixed cloud. The creature is then drawn in local
// coordinates around c, scaled by 1.3 inside save/restore. Any which other than 0, 1 or 2 falls
// through to the lion.
void cornerBeing(QPainter& p, QPointF c, int which) {
    ink(p, cloud(c + QPointF(0, 5), 34, 18, 300 + std::uint64_t(which)),
        vertical(c.y() - 6, c.y() + 10, pal::white, QColor(200, 206, 220)), 0.5);
    p.save();
    p.translate(c);
    p.scale(1.3, 1.3);
    switch (which) {
    case 0: // the angel
        ink(p, smooth({{-2, 1}, {-8, -3}, {-11, 1}, {-7, 3}}, true), pal::white, 0.4);
        ink(p, smooth({{2, 1}, {8, -3}, {11, 1}, {7, 3}}, true), pal::white, 0.4);
        head(p, QPointF(0, -1), 4, pal::goldLight.darker(110), true);
        break;
    case 1: // the eagle, in profile
        ink(p, smooth({{-5, 4}, {-5, -2}, {-1, -5}, {4, -4}, {3, 1}, {1, 4}}, true),
            vertical(-5, 4, QColor(150, 110, 76), QColor(100, 70, 46)), 0.45);
        ink(p, smooth({{3.5, -4.2}, {7.5, -3}, {8, 0.5}, {5.5, -1}, {3, 0}}, true), pal::gold, 0.4);
        ink(p, circle(QPointF(1.4, -2.4), 0.9), pal::white, 0.25);
        break;
    case 2: // the bull
        limb(p, smooth({{-3, -2.5}, {-7, -3.5}, {-8, -7}}, false), 1.1, pal::cream);
        limb(p, smooth({{3, -2.5}, {7, -3.5}, {8, -7}}, false), 1.1, pal::cream);
        ink(p, smooth({{-4.2, -3}, {4.2, -3}, {3.4, 3}, {2, 5.5}, {-2, 5.5}, {-3.4, 3}}, true),
            vertical(-3, 5.5, QColor(168, 116, 80), QColor(120, 78, 52)), 0.45);
        ink(p, ellipse(QPointF(0, 4.2), 2.2, 1.4), pal::rose, 0.3);
        break;
    default: // the lion
        ink(p, starPath(QPointF(0, 0), 7, 4.8, 12, -90), vertical(-7, 7, pal::orange, pal::brown),
            0.45);
        ink(p, circle(QPointF(0, 0.4), 3.8), vertical(-3, 4, pal::goldLight, pal::gold), 0.4);
        ink(p, ellipse(QPointF(0, 2.2), 1.2, 0.8), pal::brown, 0.2);
        break;
    }
    p.restore();
}

// A sphinx lying down in profile, facing right: lion's body, headcloth, calm face.
void sphinx(QPainter& p, const QColor& coat) {
    // Draws around the origin with the belly line at y 0; the fur gradient spans y −28 to 0 and is
    // shared by the body and, for light coats, the face.
    const QLinearGradient fur = vertical(-28, 0, coat.lighter(130), coat.darker(115));
    ink(p,
        smooth({{-28, 0},
                {-29.5, -6},
                {-25, -11},
                {-16, -12.5},
                {-8, -13},
                {-3, -11},
                {0, -6},
                {2.5, -3},
                {11, -3},
                {12, 0}},
               true),
        fur, 0.55);
    p.setPen(inkPen(0.45));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smooth({{-24, 0}, {-22, -6}, {-16, -6}}, false));
    const QPainterPath cloth =
        polygon({{-11, -12}, {-9.5, -23}, {-6, -27.5}, {-1, -28}, {1, -24}, {0, -16}, {-2.5, -12}});
    ink(p, cloth, pal::blue, 0.5);
    p.save();
    // Clipping to the headcloth lets the stripes be plain long lines trimmed to its shape, and
    // restore drops both clip and pen. The stripes start at −27 and repeat every 2.2 while below
    // −11, which gives eight, the last at −11.6.
    p.setClipPath(cloth);
    p.setPen(QPen(pal::goldLight, 0.9));
    for (double y = -27; y < -11; y += 2.2)
        p.drawLine(QPointF(-12, y), QPointF(2, y + 1.5));
    p.restore();
    // For a coat with lightness under 100 (of 255) the face is a much lighter solid tone and the
    // short line across it is gold; otherwise the face takes the fur gradient and the line is ink.
    ink(p,
        polygon({{-1.5, -25.5},
                 {1.6, -23.5},
                 {2.2, -21},
                 {3.6, -19.2},
                 {2.2, -18.6},
                 {2.6, -17.2},
                 {1.4, -15.6},
                 {-1.8, -15.4},
                 {-2.6, -24}}),
        coat.lightness() < 100 ? QBrush(coat.lighter(190)) : QBrush(fur), 0.45);
    p.setPen(QPen(coat.lightness() < 100 ? pal::goldLight : pal::ink, 0.55));
    p.drawLine(QPointF(-0.6, -21.4), QPointF(1.2, -21.4));
}

} // namespace assetgen::figure
