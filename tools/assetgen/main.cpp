// Draws every picture the program carries and writes them, with the program icon and a file
// list for the build, into the folder named on the command line. The same build gives the same
// bytes on every run: fixed seeds, no clock, fonts read from known files.
#include "catalog.h"
#include "contactsheet.h"
#include "icon.h"
#include "raster.h"
#include "runestone.h"
#include "text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace assetgen;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Screens at 150 % to 300 % take these sets; each is drawn at its own size, not enlarged.
constexpr int kDenserRatios[] = {2, 3};

// Qt's name for a denser variant: "tarot/1Chariot.jpg" -> "tarot/1Chariot@2x.jpg".
QString withRatio(const QString& path, int ratio) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(ratio) + path.mid(dot);
}

// Shown at a half or a third of their pixel size, the denser pictures hide compression that
// the 1x ones would show, so they are stored a little tighter to keep the program small.
int denseJpegQuality(int ratio) {
    return ratio == 2 ? 85 : 80;
}

int usage() {
    std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER [--contact-sheet FILE.png]\n");
    return 2;
}

QString sectionOf(const QString& path) {
    if (path.startsWith(QStringLiteral("stones/")))
        return QStringLiteral("IMGStoneList (113 x 151)");
    if (path.startsWith(QStringLiteral("tarot/")))
        return QStringLiteral("IMGTarotCard (142 x 250)");
    return QStringLiteral("IMGStoneListWithPlanet (113 x 151)");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() == 2 || args.size() > 3 ||
        (args.size() == 3 && args[1] != QStringLiteral("--contact-sheet")))
        return usage();
    const QDir out(args[0]);
    const QString sheetPath = args.size() == 3 ? args[2] : QString();
    if (!loadFonts())
        return 1;

    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    QStringList resources;
    std::vector<SheetItem> sheet;
    int counters[3] = {0, 0, 0};
    for (const PictureJob& job : pictureJobs()) {
        auto render = [&job](int ratio) {
            return job.rune.isEmpty() ? renderTarotCard(job.card, ratio)
                                      : renderRuneStone(job.rune, job.seed, ratio);
        };
        const QImage img = render(1);
        ok &= writeJpeg(img, out.filePath(job.path), 90);
        resources << job.path;
        for (int ratio : kDenserRatios) {
            const QString path = withRatio(job.path, ratio);
            ok &= writeJpeg(render(ratio), out.filePath(path), denseJpegQuality(ratio), true);
            resources << path;
        }
        const QString section = sectionOf(job.path);
        const int list = job.path.startsWith(QStringLiteral("stones/"))  ? 0
                         : job.path.startsWith(QStringLiteral("tarot/")) ? 1
                                                                         : 2;
        sheet.push_back({section, QStringLiteral("%1 %2").arg(++counters[list]).arg(job.key), img});
    }

    QList<QImage> icons;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = renderIcon(size);
        const QString path = QStringLiteral("icons/kestra-orvalin-%1.png").arg(size);
        ok &= writePng(icon, out.filePath(path));
        resources << path;
        for (int ratio : kDenserRatios) {
            const QString densePath = withRatio(path, ratio);
            ok &= writePng(renderIcon(size, ratio), out.filePath(densePath));
            resources << densePath;
        }
        if (size != 22)
            icons << icon;
    }
    ok &= writeFile(out.filePath(QStringLiteral("icons/kestra-orvalin.svg")), iconSvg());
    ok &= writeFile(out.filePath(QStringLiteral("icons/kestra-orvalin.ico")), icoFile(icons));

    QByteArray list = "# Written by tools/assetgen: the files compiled into the program.\n"
                      "set(ORVALIN_ASSET_FILES\n";
    for (const QString& r : resources)
        list += "    " + r.toUtf8() + '\n';
    list += ")\n";
    ok &= writeFile(out.filePath(QStringLiteral("assets.cmake")), list);

    if (!sheetPath.isEmpty())
        ok &= writePng(contactSheet(sheet), sheetPath);

    std::printf("assetgen: %lld pictures and %lld icons in %s (%lld ms)\n",
                static_cast<long long>(sheet.size()), static_cast<long long>(icons.size() + 1),
                qPrintable(out.absolutePath()), static_cast<long long>(timer.elapsed()));
    return ok ? 0 : 1;
}
