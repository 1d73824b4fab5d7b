#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// Robed figures seen from the front, shared by the court cards so they share one build.
namespace assetgen::figure {

struct Pose {
    QPointF head{60, 56};
    double headRadius = 7;
    double shoulder = 14; // half the shoulder width
    double hem = 27;      // half the hem width
    double hemY = 150;
    QPointF leftElbow{44, 90}, leftHand{42, 100}; // the figure's right, the viewer's left
    QPointF rightElbow{76, 90}, rightHand{78, 100};
};

// The robe and sleeves; hands and head come later so props can pass between.
void body(QPainter& p, const Pose& pose, const QColor& robe, const QColor& mantle,
          const QColor& sleeves);
void hands(QPainter& p, const Pose& pose);

// The same figure seated, seen from the front: the body down to the lap at `lapY`, the thighs
// coming toward the viewer in the light, the skirt falling in shade from the knees to the hem.
// Returns the gown's outline so patterns can be clipped to it.
QPainterPath seatedBody(QPainter& p, const Pose& pose, double lapY, const QColor& robe,
                        const QColor& mantle, const QColor& sleeves);
void hand(QPainter& p, QPointF at);

// A stone throne whose back frames the figure.
void throne(QPainter& p, const QRectF& back, const QColor& stone);

// The four living creatures in their clouds: 0 angel, 1 eagle, 2 bull, 3 lion.
void cornerBeing(QPainter& p, QPointF c, int which);

// A sphinx lying in profile facing right, its forepaws at the origin, about 42 x 28.
void sphinx(QPainter& p, const QColor& coat);

} // namespace assetgen::figure
