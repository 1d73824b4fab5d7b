// Whatever the user's own account could leave at one of the program's places (the instance
// folder, the lock and the socket in it, the settings file and its lock) neither blocks a start,
// nor turns a write to another file, nor turns the one-copy guard off: it is removed, or moved
// aside when it is a folder with something in it, in one line on standard error, and the
// program runs as one copy that takes readings handed over. Each case starts the built program
// twice: the running copy, and a later start that hands it a reading.
#include "app/handover.h"
#include "app/singleinstance.h"
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr uid_t kSomeoneElse = 65534; // "nobody"

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A socket file nobody listens on, as a program that ended would leave.
bool makeSocketFile(const QString& path) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// The process id the lock names, read only from a plain file: QLockFile would wait on a pipe.
qint64 lockOwner(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat status = {};
    char text[32] = {};
    const bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      ::read(fd, text, sizeof text - 1) > 0;
    ::close(fd);
    return read ? QByteArray(text).split('\n').value(0).toLongLong() : 0;
}

int linesSaid(const QByteArray& errors) {
    int said = 0;
    for (const QByteArray& line : errors.split('\n'))
        said += line.startsWith("kestra-orvalin: ") ? 1 : 0;
    return said;
}

struct Kind {
    const char* what;
    // Plants it at a place; precious is a file of the user's that must stay as it is.
    std::function<bool(const QString& at, const QString& precious)> plant;
    bool needsRoot = false;
};

struct Place {
    const char* what;
    QString path;
    bool quietForASocket = false; // a socket there is what a killed copy leaves: no news
};

TEST(OwnPlaces, NothingPlantedBlocksRedirectsOrDisablesTheProgram) {
    const Kind kinds[] = {
        {"a pipe",
         [](const QString& at, const QString&) {
             return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
         }},
        {"a symbolic link to the user's file",
         [](const QString& at, const QString& precious) { return QFile::link(precious, at); }},
        {"a dangling symbolic link",
         [](const QString& at, const QString&) {
             return QFile::link(at + QStringLiteral(".gone"), at);
         }},
        {"a hard link to the user's file",
         [](const QString& at, const QString& precious) {
             return ::link(QFile::encodeName(precious).constData(),
                           QFile::encodeName(at).constData()) == 0;
         }},
        {"an empty folder", [](const QString& at, const QString&) { return QDir().mkdir(at); }},
        {"a folder with a file in it",
         [](const QString& at, const QString&) {
             return QDir().mkdir(at) && write(at + QStringLiteral("/kept"), "kept");
         }},
        {"a socket", [](const QString& at, const QString&) { return makeSocketFile(at); }},
        {"a file of another user",
         [](const QString& at, const QString&) {
             return write(at, "x") &&
                    ::chown(QFile::encodeName(at).constData(), kSomeoneElse, kSomeoneElse) == 0;
         },
         true},
    };
    for (const char* placeName : {"the instance folder", "the lock", "the socket",
                                  "the settings file", "the settings lock"}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(placeName) + ", " + kind.what);
            if (kind.needsRoot && ::geteuid() != 0)
                continue;
            QTemporaryDir home;
            const QString runtime = home.filePath(QStringLiteral("run"));
            const QString config = home.filePath(QStringLiteral("config"));
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner));
            const QString instance = QDir(runtime).filePath(orv::kInstanceFolderName);
            const QString settings =
                QDir(config).filePath(QStringLiteral("Kestra Orvalin/kestra-orvalin.conf"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
            const Place places[] = {
                {"the instance folder", instance},
                {"the lock", orv::instanceLockPath(instance)},
                {"the socket", orv::handOverSocketName(instance), true},
                {"the settings file", settings},
                {"the settings lock", settings + QStringLiteral(".lock")},
            };
            const Place& place =
                *std::find_if(std::begin(places), std::end(places),
                              [&](const Place& p) { return std::strcmp(p.what, placeName) == 0; });
            if (place.path != instance) {
                ASSERT_EQ(::mkdir(QFile::encodeName(instance).constData(), 0700), 0);
            }
            const QString precious = home.filePath(QStringLiteral("precious.txt"));
            ASSERT_TRUE(write(precious, "keep me"));
            ASSERT_TRUE(kind.plant(place.path, precious));
            const QString reading = home.filePath(QStringLiteral("ann.orv"));
            ASSERT_EQ(orv::writeSavedReading(reading, QStringLiteral("Ann"), 13,
                                             QStringLiteral("December"), 1990),
                      QString());

            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
            env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
            QProcess running;
            running.setProcessEnvironment(env);
            running.start(QStringLiteral(ORVALIN_PROGRAM_PATH), QStringList());
            ASSERT_TRUE(running.waitForStarted());
            // Up once it holds the lock, listens, and has kept its first reminder date.
            const bool up = QTest::qWaitFor(
                [&] {
                    return lockOwner(orv::instanceLockPath(instance)) == running.processId() &&
                           QFileInfo(orv::handOverSocketName(instance)).exists() &&
                           QFileInfo(settings).isFile() && !QFileInfo(settings).isSymLink();
                },
                30000);
            EXPECT_TRUE(up) << running.readAllStandardError().toStdString();

            QProcess later;
            later.setProcessEnvironment(env);
            later.start(QStringLiteral(ORVALIN_PROGRAM_PATH), {reading});
            ASSERT_TRUE(later.waitForStarted());
            const bool ended = later.waitForFinished(30000);
            EXPECT_TRUE(ended) << "the later start hands the reading over and ends";
            if (!ended)
                later.kill();
            EXPECT_EQ(later.exitCode(), 0);
            EXPECT_EQ(linesSaid(later.readAllStandardError()), 0);

            running.kill();
            running.waitForFinished();
            const QByteArray said = running.readAllStandardError();
            const bool quiet = place.quietForASocket && std::strcmp(kind.what, "a socket") == 0;
            EXPECT_EQ(linesSaid(said), quiet ? 0 : 1) << said.toStdString();
            EXPECT_EQ(contentsOf(precious), QByteArray("keep me"));
            if (std::strcmp(kind.what, "a folder with a file in it") == 0) {
                EXPECT_EQ(contentsOf(place.path + QStringLiteral(".moved-1/kept")),
                          QByteArray("kept"))
                    << "a folder is moved aside, never emptied";
            }
        }
    }
}

} // namespace
