/*
 * Gathers the numeric and raster helpers used by the drawing code: a seeded generator and per-cell
 * hash, value noise summed into fractal noise, float fields with a separable blur, colour
 * conversion, box downsampling of supersampled images, and JPEG and PNG writers. The hash feeds
 * `lattice`, which `valueNoise` blends and `fbm` layers, so equal seeds always give equal
 * pictures. Both writers go through one helper that creates the folder and reports failures.
 */
#include "raster.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and divides by 2^53, giving a value in [0, 1).
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t hash3(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    // Multiplies x and y by separate odd constants and folds them into the seed, giving each cell
    // its own generator; its first output is the hash.
    Rng r(seed ^ (std::uint64_t(x) * 0x9E3779B185EBCA87ull) ^
          (std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full));
    return r.next();
}

namespace {
double lattice(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    // The same 53 bits, scaled to [-1, 1).
    return double(hash3(x, y, seed) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}
double fade(double t) {
    // 6t^5 - 15t^4 + 10t^3: 0 maps to 0, 1 to 1 and 0.5 to 0.5, with flat ends so cells join
    // smoothly.
    return t * t * t * (t * (t * 6 - 15) + 10);
}
} // namespace

double valueNoise(double x, double y, std::uint64_t seed) {
    // Flooring before the cast sends negatives to the cell below: x = -0.3 gives cell -1 and
    // fraction 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    // Blends the four corner values with eased weights, so the result stays in [-1, 1].
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

double fbm(double x, double y, std::uint64_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, 101 apart.
        sum += amp * valueNoise(x, y, seed + std::uint64_t(i) * 101);
        norm += amp;
        // Rotate each octave a little so the lattice never shows.
        const double nx = 1.6 * x + 1.2 * y + 17.3, ny = -1.2 * x + 1.6 * y + 5.1;
        x = nx;
        y = ny;
        amp *= 0.5;
    }
    // Dividing by the sum of weights keeps the range at [-1, 1]; four octaves sum 0.9375. Needs at
    // least one octave so `norm` is not zero.
    return sum / norm;
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

float Field::sample(int x, int y) const {
    // Reads outside the field repeat the nearest edge value; needs a field at least 1 x 1.
    return at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
}

namespace {
// A running sum over a window of 2r + 1, with reads past either end clamped to the edge. Each step
// adds the entering sample and drops the leaving one; the swap leaves the result in `line` and
// `tmp` as scratch.
void boxPass(std::vector<float>& line, std::vector<float>& tmp, int radius) {
    const int n = int(line.size());
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += line[std::size_t(std::clamp(i, 0, n - 1))];
    const double inv = 1.0 / (2 * radius + 1);
    for (int i = 0; i < n; ++i) {
        tmp[std::size_t(i)] = float(sum * inv);
        sum += line[std::size_t(std::clamp(i + radius + 1, 0, n - 1))];
        sum -= line[std::size_t(std::clamp(i - radius, 0, n - 1))];
    }
    line.swap(tmp);
}
} // namespace

void blur(Field& f, double sigma) {
    // Box radius whose three passes approximate the wanted sigma.
    const int r = std::max(1, int(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0) / 2.0)));
    std::vector<float> line, tmp;
    line.resize(std::size_t(f.w));
    tmp.resize(std::size_t(f.w));
    for (int y = 0; y < f.h; ++y) {
        for (int x = 0; x < f.w; ++x)
            line[std::size_t(x)] = f.at(x, y);
        for (int p = 0; p < 3; ++p)
            boxPass(line, tmp, r);
        for (int x = 0; x < f.w; ++x)
            f.at(x, y) = line[std::size_t(x)];
    }
    // Rows first, then columns, since the blur is separable.
    line.resize(std::size_t(f.h));
    tmp.resize(std::size_t(f.h));
    for (int x = 0; x < f.w; ++x) {
        for (int y = 0; y < f.h; ++y)
            line[std::size_t(y)] = f.at(x, y);
        for (int p = 0; p < 3; ++p)
            boxPass(line, tmp, r);
        for (int y = 0; y < f.h; ++y)
            f.at(x, y) = line[std::size_t(y)];
    }
}

Field fromAlpha(const QImage& image) {
    // Non-premultiplied ARGB32 so `qAlpha` reads coverage directly: alpha 255 becomes 1.0.
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    Field f(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            f.at(x, y) = float(qAlpha(row[x]) / 255.0);
    }
    return f;
}

Rgb rgb(const QColor& c) {
    return {c.redF(), c.greenF(), c.blueF()};
}

QRgb toQRgb(const Rgb& c) {
    // Clamps, then rounds: 0.5 gives 127.5, stored as 128.
    auto ch = [](double v) { return int(std::lround(clamp01(v) * 255.0)); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

Rgb lerp(const Rgb& a, const Rgb& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

QImage downsample(const QImage& big, int width, int height) {
    const QImage src = big.convertToFormat(QImage::Format_RGB32);
    // Integer factors: a 339-wide source into 113 gives 3; columns or rows past the last full
    // block are ignored. Each pixel is the rounded mean of its block.
    const int sx = src.width() / width, sy = src.height() / height;
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < sy; ++j) {
                const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y * sy + j));
                for (int i = 0; i < sx; ++i) {
                    const QRgb p = row[x * sx + i];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int n = sx * sy;
            dst[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    return out;
}

namespace {
// A negative quality keeps the writer's default; the folder is created first so new subpaths can
// be written.
bool write(const QImage& image, const QString& path, const char* format, int quality,
           bool optimised = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(optimised);
    if (!writer.write(image)) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}
} // namespace

bool writeJpeg(const QImage& image, const QString& path, int quality, bool optimisedCoding) {
    // JPEG has no alpha, so the image is converted to plain 24-bit RGB first.
    return write(image.convertToFormat(QImage::Format_RGB888), path, "jpeg", quality,
                 optimisedCoding);
}

bool writePng(const QImage& image, const QString& path) {
    return write(image, path, "png", -1);
}

} // namespace assetgen
