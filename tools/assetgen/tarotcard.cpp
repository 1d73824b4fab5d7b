/*
 * Renders a tarot card face to a QImage. The painter is scaled once, so every helper draws in the
 * card's 142 x 250 unit space. The frame, numeral and title are drawn first, then the caller's
 * emblem clipped to the picture panel, then the panel border over it. The finished pixels are then
 * aged in place and downsampled to the requested pixel ratio.
 */
#include "tarotcard.h"

#include "palette.h"
#include "raster.h"
#include "text.h"

#include <QPainterPath>

#include <cmath>

namespace assetgen {
namespace {

constexpr int kSupersample = 4; // drawing units per final pixel

// A diamond centred on c, 2r tall and 1.5r wide (the side points sit at 0.75r), with a thin ink
// outline.
void lozenge(QPainter& p, QPointF c, double r, const QColor& fill) {
    QPainterPath d;
    d.moveTo(c.x(), c.y() - r);
    d.lineTo(c.x() + r * 0.75, c.y());
    d.lineTo(c.x(), c.y() + r);
    d.lineTo(c.x() - r * 0.75, c.y());
    d.closeSubpath();
    p.setPen(QPen(pal::ink, 0.4));
    p.setBrush(fill);
    p.drawPath(d);
}

void drawFrame(QPainter& p, const CardFace& face) {
    p.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), pal::indigo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::gold, 0.8));
    // Layers run inward: a gold rounded border inset 2.4, cream-to-parchment paper inset 5, then
    // indigo and gold rules at 7.4 and 8.6. Each rect shrinks by twice its inset.
    p.drawRoundedRect(QRectF(2.4, 2.4, kCardWidth - 4.8, kCardHeight - 4.8), 3, 3);

    QLinearGradient paper(0, 0, 0, kCardHeight);
    paper.setColorAt(0, pal::cream);
    paper.setColorAt(1, pal::parchment);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(5, 5, kCardWidth - 10, kCardHeight - 10), 2.5, 2.5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::indigo, 0.7));
    p.drawRect(QRectF(7.4, 7.4, kCardWidth - 14.8, kCardHeight - 14.8));
    p.setPen(QPen(pal::gold, 0.5));
    p.drawRect(QRectF(8.6, 8.6, kCardWidth - 17.2, kCardHeight - 17.2));

    const QPainterPath numeral =
        centredText(face.numeral, {11, true, true, 0.8}, QPointF(kCardWidth / 2.0, 22.2));
    p.fillPath(numeral, pal::indigo);
    const double half = numeral.boundingRect().width() / 2 + 8;
    lozenge(p, QPointF(kCardWidth / 2.0 - half, 18.2), 2.4, pal::gold);
    lozenge(p, QPointF(kCardWidth / 2.0 + half, 18.2), 2.4, pal::gold);

    const QPainterPath title =
        centredText(face.title, {8.4, true, true, 0.55}, QPointF(kCardWidth / 2.0, 226.6), 108);
    p.fillPath(title, pal::indigo);
    const double th = title.boundingRect().width() / 2 + 6;
    // The title is squeezed to at most 108 wide, so th reaches 60 only when it hit that limit. The
    // lozenges would then sit at x 11 and 131, on the panel edges, so they are left out.
    if (th < 60) {
        lozenge(p, QPointF(kCardWidth / 2.0 - th, 223.6), 2.0, pal::gold);
        lozenge(p, QPointF(kCardWidth / 2.0 + th, 223.6), 2.0, pal::gold);
    }
}

void drawPanelBorder(QPainter& p) {
    const QRectF panel(kPanelX, kPanelY, kPanelW, kPanelH);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ink, 1.6));
    p.drawRect(panel.adjusted(-0.6, -0.6, 0.6, 0.6));
    p.setPen(QPen(pal::gold, 0.7));
    p.drawRect(panel.adjusted(-0.5, -0.5, 0.5, 0.5));
    const QPointF corners[] = {panel.topLeft(), panel.topRight(), panel.bottomLeft(),
                               panel.bottomRight()};
    for (const QPointF& c : corners)
        lozenge(p, c, 3.0, pal::gold);
}

// Printed-on-paper grain and a faint darkening toward the edges.
void ageSurface(QImage& big, int scale) {
    for (int y = 0; y < big.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            // Pixel centres are mapped back to card units. dx and dy run from -0.5 to 0.5 across
            // the card.
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const double dx = (u - kCardWidth / 2.0) / kCardWidth,
                         dy = (v - kCardHeight / 2.0) / kCardHeight;
            // Grain comes from two fbm terms at different scales, times a vignette. At a corner
            // dx²+dy² = 0.5, so the factor drops to 0.91; at the centre it is 1.
            const double k = (1 + 0.028 * fbm(u * 0.8, v * 0.8, 4242, 3) +
                              0.018 * fbm(u * 0.08, v * 0.08, 4243, 3)) *
                             (1 - 0.18 * (dx * dx + dy * dy));
            const QRgb c = row[x];
            row[x] = toQRgb({qRed(c) / 255.0 * k, qGreen(c) / 255.0 * k, qBlue(c) / 255.0 * k});
        }
    }
}

} // namespace

QImage renderTarotCard(const CardFace& face, int pixelRatio) {
    // pixelRatio 2 gives scale 8: a 1136 x 2000 drawing downsampled to 284 x 500.
    const int scale = kSupersample * pixelRatio;
    QImage big(kCardWidth * scale, kCardHeight * scale, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawFrame(p, face);
    if (face.emblem) {
        // save/restore keeps the emblem's translation and clip away from the panel border. The
        // border is drawn afterwards so it covers the emblem's edges.
        p.save();
        p.translate(kPanelX, kPanelY);
        p.setClipRect(QRectF(0, 0, kPanelW, kPanelH));
        face.emblem(p);
        p.restore();
    }
    drawPanelBorder(p);
    // The painter must end before ageSurface writes the pixels through scanLine.
    p.end();
    ageSurface(big, scale);
    return downsample(big, kCardWidth * pixelRatio, kCardHeight * pixelRatio);
}

} // namespace assetgen
