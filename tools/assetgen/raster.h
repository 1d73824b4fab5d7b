#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace assetgen {

// A small counter-based generator: the same seed gives the same pictures on every machine,
// which std::uniform_*_distribution does not promise.
class Rng final {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

std::uint64_t hash3(std::int64_t x, std::int64_t y, std::uint64_t seed);

// Smooth lattice noise in [-1, 1] and its fractal sum.
double valueNoise(double x, double y, std::uint64_t seed);
double fbm(double x, double y, std::uint64_t seed, int octaves);

double smoothstep(double edge0, double edge1, double x);
double clamp01(double v);
double mix(double a, double b, double t);

// A float grid, used for masks and height fields.
struct Field {
    int w = 0;
    int h = 0;
    std::vector<float> v;
    Field(int width, int height) : w(width), h(height), v(std::size_t(width) * height, 0.f) {}
    float& at(int x, int y) { return v[std::size_t(y) * w + x]; }
    float at(int x, int y) const { return v[std::size_t(y) * w + x]; }
    float sample(int x, int y) const; // clamped to the edges
};

// Three box passes make a close enough Gaussian.
void blur(Field& f, double sigma);
Field fromAlpha(const QImage& image);

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb rgb(const QColor& c);
QRgb toQRgb(const Rgb& c);
Rgb lerp(const Rgb& a, const Rgb& b, double t);

// Area-averaged reduction from the supersampled drawing to the final size.
QImage downsample(const QImage& big, int width, int height);

// Writers return false and print why when the file cannot be written.
// Optimised coding saves about a tenth of the bytes at the same quality.
bool writeJpeg(const QImage& image, const QString& path, int quality, bool optimisedCoding = false);
bool writePng(const QImage& image, const QString& path);

} // namespace assetgen
