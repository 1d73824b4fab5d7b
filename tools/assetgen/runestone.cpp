/*
 * Paints one rune stone: a seeded outline, a carved and painted glyph, lighting from a height
 * field, a cast shadow on pale paper, and the name as a caption. renderRuneStone draws into a
 * buffer kSupersample times pixelRatio larger than the output. It shades each pixel from Field
 * grids built first: groove and paint masks from strokeMask, a height field, an inside mask, and
 * blurred copies of that mask for the shadow. The caption is painted onto the same buffer before
 * downsample averages it to the final size.
 */
#include "runestone.h"

#include "raster.h"
#include "runeglyphs.h"
#include "text.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <array>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kSupersample = 4; // drawn at four times the final pixel size, then averaged down
constexpr double kPi = 3.14159265358979323846;

struct StoneKind {
    Rgb base;
    Rgb vein; // mottling colour
};

// River stones of the kind runes are painted on: slate, granite, greenstone, sandstone.
constexpr std::array<StoneKind, 5> kKinds{{
    {{0.53, 0.56, 0.60}, {0.43, 0.46, 0.51}},
    {{0.62, 0.58, 0.53}, {0.51, 0.47, 0.44}},
    {{0.53, 0.57, 0.51}, {0.43, 0.47, 0.42}},
    {{0.67, 0.61, 0.51}, {0.57, 0.50, 0.41}},
    {{0.60, 0.60, 0.61}, {0.48, 0.48, 0.51}},
}};

// Outline of the stone in picture units. cx and cy keep their defaults while the seed varies the
// rest.
struct Shape {
    double cx = 56.5, cy = 63, rx = 43, ry = 52, power = 2.4, tilt = 0;
    std::array<double, 4> amp{}, phase{};

    // 0 at the centre, 1 on the outline.
    double radial(double x, double y) const {
        // Rotates the point by tilt and takes its superellipse distance. It then divides by an
        // outline radius bent by harmonics with 2 to 5 lobes. Each amp is at most 0.04/(k+1), so
        // that radius stays within 1 ± 0.083 and never reaches zero. At the centre the result is
        // 0; with tilt and every amp zero, the point (cx + rx, cy) gives exactly 1.
        const double dx0 = x - cx, dy0 = y - cy;
        const double c = std::cos(tilt), s = std::sin(tilt);
        const double dx = c * dx0 + s * dy0, dy = -s * dx0 + c * dy0;
        const double base = std::pow(
            std::pow(std::abs(dx / rx), power) + std::pow(std::abs(dy / ry), power), 1.0 / power);
        const double theta = std::atan2(dy, dx);
        double r = 1;
        for (int k = 0; k < 4; ++k)
            r += amp[std::size_t(k)] * std::cos((k + 2) * theta + phase[std::size_t(k)]);
        return base / r;
    }
};

Field strokeMask(const QPainterPath& glyph, double width, int scale) {
    // The mask covers the whole stone picture at supersampled size. Because of the painter scale,
    // width is in picture units: a pen 7.4 wide covers 7.4·scale pixels. A miter limit of 3 keeps
    // corners sharp at modest angles but cuts off long spikes at acute ones.
    QImage img(kStoneWidth * scale, kStoneHeight * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(3);
    p.strokePath(glyph, pen);
    p.end();
    return fromAlpha(img);
}

// Scattered grains: each cell of a coarse grid may hold one dark or light fleck.
double speckle(double x, double y, std::uint64_t seed) {
    constexpr double cell = 1.7;
    const auto cx = std::int64_t(std::floor(x / cell)), cy = std::int64_t(std::floor(y / cell));
    double tone = 0;
    // Fleck radii are at most 0.75 and cells are 1.7 wide, so only the 3×3 neighbouring cells can
    // reach a point. Seeding each cell from hash3 makes every pixel see the same fleck in the same
    // place.
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
            Rng r(hash3(i, j, seed));
            // About 45% of cells hold a fleck. Of those, 62% darken by 0.22 and the rest lighten
            // by 0.16.
            if (r.uniform() > 0.45)
                continue;
            const double px = (double(i) + r.uniform()) * cell;
            const double py = (double(j) + r.uniform()) * cell;
            const double rad = r.range(0.22, 0.75);
            const double t = r.uniform() < 0.62 ? -0.22 : 0.16;
            const double d = std::hypot(x - px, y - py);
            tone += t * smoothstep(rad, rad * 0.55, d);
        }
    }
    return tone;
}

} // namespace

QImage renderRuneStone(const QString& runeName, std::uint64_t seed, int pixelRatio) {
    // Drawing units per final pixel; every length below is in picture units, so a larger ratio
    // draws the same stone with finer detail rather than a blown-up one.
    const int scale = kSupersample * pixelRatio;
    // Every draw below comes from this one generator, so the order of the calls fixes each stone's
    // look for a given seed; inserting or moving a draw changes every stone. With pixelRatio 2,
    // scale is 8 and the buffer is 904 by 1208 pixels.
    Rng rng(seed);
    Shape shape;
    shape.rx = rng.range(42.5, 46.5);
    shape.ry = rng.range(49.5, 53.5);
    shape.power = rng.range(2.15, 2.6);
    shape.tilt = rng.range(-0.12, 0.12);
    for (std::size_t k = 0; k < 4; ++k) {
        shape.amp[k] = rng.range(-1, 1) * (0.04 / double(k + 1));
        shape.phase[k] = rng.range(0, 2 * kPi);
    }
    const StoneKind kind = kKinds[std::size_t(rng.next() % kKinds.size())];
    const bool hasVein = rng.uniform() < 0.55;
    const double veinAngle = rng.range(0, kPi), veinOffset = rng.range(-22, 22);
    const std::uint64_t noiseSeed = rng.next();

    // The stave is 58 units tall, centred one unit above the stone centre, and turned by up to 2.5
    // degrees either way.
    const QPainterPath glyph =
        runePath(runeGlyph(runeName), QPointF(shape.cx, shape.cy - 1), 58, rng.range(-2.5, 2.5));
    // Blur sigma is in buffer pixels, hence the factor scale. The paint mask is narrower and
    // unblurred, so the paint sits inside the softened groove.
    Field groove = strokeMask(glyph, 7.4, scale);
    blur(groove, 0.9 * scale);
    const Field paint = strokeMask(glyph, 5.6, scale);

    const int bw = kStoneWidth * scale, bh = kStoneHeight * scale;
    Field height(bw, bh), inside(bw, bh);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const double rho = shape.radial(u, v);
            if (rho >= 1)
                continue;
            inside.at(x, y) = 1;
            // A dome 21 units high that flattens on top and falls steeply near the rim: about 19.5
            // at rho 0.5 and 0 at rho 1. Two fbm layers add broad and fine relief, and the groove
            // cuts up to 2.6 units in.
            double h = 21 * std::pow(1 - std::pow(rho, 2.6), 0.42);
            h += 0.9 * fbm(u * 0.07, v * 0.07, noiseSeed, 4);
            h += 0.22 * fbm(u * 0.45, v * 0.45, noiseSeed + 7, 3);
            h -= 2.6 * groove.at(x, y);
            height.at(x, y) = float(h);
        }
    }

    // Blurred copies of the inside mask give a wide soft shadow and a tight contact shadow on the
    // paper.
    Field shadow = inside, contact = inside;
    blur(shadow, 3.6 * scale);
    blur(contact, 1.2 * scale);

    // Light from the upper left, a little in front.
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    // Half vector between the light and a viewer looking straight down the z axis, used for the
    // specular term.
    const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1,
                 hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const Rgb paintColour{0.50, 0.14, 0.08};

    QImage big(bw, bh, QImage::Format_RGB32);
    for (int y = 0; y < bh; ++y) {
        auto* row = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < bw; ++x) {
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            if (inside.at(x, y) == 0) {
                // Pale sage paper, darkened by the stone's soft shadow.
                Rgb bg = lerp({0.925, 0.94, 0.895}, {0.865, 0.89, 0.835}, v / kStoneHeight);
                // Seed 99 is fixed, so the paper grain is the same behind every stone.
                const double grain = 0.012 * fbm(u * 0.9, v * 0.9, 99, 2);
                // Sampling up and to the left of the pixel shifts the shadow down and to the
                // right, away from the light. Together the two terms darken the paper by at most
                // 58%.
                const double sh = 0.36 * shadow.sample(x - int(2.6 * scale), y - int(4.6 * scale)) +
                                  0.22 * contact.sample(x - int(0.8 * scale), y - int(1.6 * scale));
                const double k = (1 + grain) * (1 - sh);
                row[x] = toQRgb({bg.r * k, bg.g * k, bg.b * k});
                continue;
            }
            // Central differences span two buffer pixels, which is 2/scale picture units.
            // Multiplying by scale/2 gives the slope per picture unit, which keeps the shading the
            // same at every pixelRatio. sample clamps at the buffer edges.
            const double dhx = (height.sample(x + 1, y) - height.sample(x - 1, y)) * scale / 2;
            const double dhy = (height.sample(x, y + 1) - height.sample(x, y - 1)) * scale / 2;
            const double nn = std::sqrt(dhx * dhx + dhy * dhy + 1);
            const double nx = -dhx / nn, ny = -dhy / nn, nz = 1 / nn;
            const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
            const double specular =
                std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 24.0);

            const double mottle =
                smoothstep(-0.35, 0.45, fbm(u * 0.045, v * 0.045, noiseSeed + 3, 4));
            Rgb albedo = lerp(kind.base, kind.vein, mottle);
            double tone =
                1 + 0.07 * fbm(u * 0.3, v * 0.3, noiseSeed + 11, 3) + speckle(u, v, noiseSeed + 5);
            if (hasVein) {
                // Signed distance from a line through the stone centre at veinAngle, shifted by
                // veinOffset and wobbled by noise. The pale band weighs 0.42 at d = 0 and about
                // 0.14 at d = 1.
                const double d = std::cos(veinAngle) * (u - shape.cx) +
                                 std::sin(veinAngle) * (v - shape.cy) - veinOffset +
                                 3.0 * fbm(u * 0.06, v * 0.06, noiseSeed + 13, 3);
                albedo = lerp(albedo, {0.86, 0.85, 0.81}, 0.42 * std::exp(-d * d / 0.9));
            }
            const double g = groove.at(x, y);
            tone *= 1 - 0.22 * g; // grime settles in the cut
            albedo = {albedo.r * tone, albedo.g * tone, albedo.b * tone};

            // The paint has flaked where the stone was handled.
            const double wear = smoothstep(0.18, 0.42, fbm(u * 0.55, v * 0.55, noiseSeed + 17, 3));
            // Where the wear noise is high, the paint keeps only 15% of its cover.
            const double pa = paint.at(x, y) * (1 - 0.85 * wear);
            const double grainP = 1 + 0.08 * fbm(u * 1.3, v * 1.3, noiseSeed + 19, 2);
            albedo =
                lerp(albedo,
                     {paintColour.r * grainP, paintColour.g * grainP, paintColour.b * grainP}, pa);

            // An ambient floor of 0.36 keeps faces turned away from the light visible. The
            // highlight is 60% weaker on paint.
            const double light = 0.36 + 0.92 * diffuse;
            const double s = 0.10 * specular * (1 - 0.6 * pa);
            row[x] = toQRgb({albedo.r * light + s, albedo.g * light + s, albedo.b * light + s});
        }
    }

    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Drawn after the painter scale, so the caption's position below the stone is in picture
    // units. It is averaged down along with everything else.
    const QPainterPath caption =
        centredText(runeName.toUpper(), {10.5, true, false, 1.6}, QPointF(56.5, 141.5));
    p.fillPath(caption, QColor(72, 58, 48));
    p.end();
    return downsample(big, kStoneWidth * pixelRatio, kStoneHeight * pixelRatio);
}

} // namespace assetgen
