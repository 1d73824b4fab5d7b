// Turns one of the program icon's PNGs into raw pixels at build time: premultiplied ARGB, one
// little-endian 32-bit word per pixel, row after row, nothing else. The window system wants
// every icon size at start-up, and handing it ready pixels spares decoding eight PNGs.
//
//   orvalin_iconpack INPUT.png OUTPUT.argb
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: orvalin_iconpack INPUT.png OUTPUT.argb\n", stderr);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "orvalin_iconpack: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray pixels;
    pixels.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 word = qToLittleEndian(row[x]);
            pixels.append(reinterpret_cast<const char*>(&word), 4);
        }
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size() || !out.flush()) {
        std::fprintf(stderr, "orvalin_iconpack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
