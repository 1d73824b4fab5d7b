#include "app/handover.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "engine/birthdetails.h"
#include "engine/modstavemancy.h"
#include "engine/signprofile.h"
#include "handover/handovermessage.h"
#include "persistence/savedreading.h"
#include "support/fakeplatform.h"
#include "ui/report/reportcomposer.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// A start given a saved reading while a copy runs hands the reading over to that copy. The
// running copy is this test (its windows can be looked at), or the built program; the later
// start is the built program, or this test's start-up sequence against the recording platform.
namespace {

class HandOverTest : public ::testing::Test {
protected:
    FakePlatform fake;
    orv::WindowManager windows;
    QTemporaryDir runtime; // private, as the user's runtime folder is
    // The program's own folder in it, where the built program looks too.
    QString instance = orv::chooseInstanceFolder(runtime.path(), {});
    QProcess program;
    QPointer<frmMain> main;

    void SetUp() override {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(env);
        program.setProgram(QStringLiteral(ORVALIN_PROGRAM_PATH));
        QDir().mkdir(runtime.filePath(QStringLiteral("readings")));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(program.processId()), SIGCONT);
            program.kill();
            program.waitForFinished();
        }
        delete windows.readingWindow();
        delete main.data();
        orv::releaseSingleInstance();
    }

    QString saveReading(const QString& name, int day, const QString& month, int year,
                        const QString& file = {}) {
        const QString path =
            runtime.filePath(QStringLiteral("readings/") +
                             (file.isEmpty() ? name.toLower() : file) + QStringLiteral(".orv"));
        EXPECT_EQ(orv::writeSavedReading(path, name, qint16(day), month, qint16(year)), QString());
        return path;
    }
    // Starts the built program as the later copy and waits, with this copy's event loop
    // running, until it has ended.
    bool runSecondCopy(const QStringList& arguments) {
        program.setWorkingDirectory(runtime.filePath(QStringLiteral("readings")));
        program.setArguments(arguments);
        program.start();
        return program.waitForStarted() &&
               QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000);
    }
    frmDisplay* shownReading() const {
        frmDisplay* reading = windows.readingWindow();
        return reading && reading->isVisible() ? reading : nullptr;
    }
    QString shownStone() const {
        const auto* label =
            shownReading()->findChild<QLabel*>(QStringLiteral("lblCorrespondingRuneStone"));
        return label ? label->text() : QString();
    }
    QTabWidget* shownTabs() const {
        return shownReading() ? shownReading()->findChild<QTabWidget*>(QStringLiteral("SSTab1"))
                              : nullptr;
    }
    // Everything of the running copy a hand-over could change, one line each.
    QStringList runningCopyState() const {
        frmDisplay* reading = windows.readingWindow();
        QTextEdit report;
        orv::composeReport(&report, orv::readReportSources(shownReading(), main));
        return {
            QStringLiteral("main shown: %1").arg(main->isVisible()),
            QStringLiteral("name box: ") + main->txtName()->text(),
            QStringLiteral("lists: %1 %2 %3")
                .arg(main->cmbDate()->currentText(), main->cmbMonth()->currentText(),
                     main->cmbYear()->currentText()),
            QStringLiteral("stored: %1|%2|%3|%4|%5")
                .arg(modStavemancy::strName)
                .arg(modStavemancy::intDate)
                .arg(modStavemancy::strMonth)
                .arg(modStavemancy::intYear)
                .arg(modStavemancy::strSunSign),
            QStringLiteral("reading window: %1 shown %2")
                .arg(reading ? reading->objectName() : QStringLiteral("none"))
                .arg(reading && reading->isVisible()),
            QStringLiteral("tab: %1").arg(shownTabs() ? shownTabs()->currentIndex() : -1),
            QStringLiteral("report: ") + report.toPlainText(),
        };
    }
    static QString stoneOf(const char* sign) {
        return orv::text(orv::profileForSign(QString::fromLatin1(sign))->CorrespondingRuneStone);
    }
};

TEST_F(HandOverTest, AReadingGivenToASecondStartOpensInTheFirst) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);

    // A name relative to where the second copy was started.
    ASSERT_TRUE(runSecondCopy({QStringLiteral("ann.orv")}));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAll().isEmpty()) << "the second start ends quietly";

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
              QStringLiteral("Ann"));
    EXPECT_EQ(modStavemancy::strSunSign, QStringLiteral("Sagittarius"));
    EXPECT_EQ(shownStone(), stoneOf("Sagittarius"));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messageTexts().join('|').toStdString();
    EXPECT_TRUE(fake.openDialogs.isEmpty()) << "no Open dialog for a reading handed over";
    EXPECT_EQ(QApplication::activeWindow(), shownReading()) << "the reading comes forward";

    // With a reading on screen, the next one handed over takes its place.
    const QString bob = saveReading(QStringLiteral("Bob"), 2, QStringLiteral("April"), 1975);
    ASSERT_TRUE(runSecondCopy({bob}));
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return modStavemancy::strSunSign == QStringLiteral("Aries"); }));
    ASSERT_TRUE(shownReading());
    EXPECT_EQ(shownStone(), stoneOf("Aries"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// A reading handed over is checked before anything changes: refused, it leaves the running
// copy as it was, whether a reading or the main window with the user's own inputs is on screen.
TEST_F(HandOverTest, ARefusedReadingChangesNothingOfTheRunningCopy) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    const QString anna = saveReading(QStringLiteral("ANNA LEE"), 5, QStringLiteral("May"), 1985);
    ASSERT_TRUE(runSecondCopy({anna}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
    ASSERT_EQ(modStavemancy::strName, QStringLiteral("ANNA LEE"));
    shownTabs()->setCurrentIndex(1);

    struct Case {
        const char* what;
        QString name;
        int day;
        QString month;
        int year;
        QString message; // how the message begins
    };
    const QString unreadable = QStringLiteral("The saved reading could not be opened:");
    const Case cases[] = {
        {"31 April", QStringLiteral("APRIL GIRL"), 31, QStringLiteral("April"), 1999,
         orv::kThirtyDayMessage},
        {"30 February", QStringLiteral("FEB BOY"), 30, QStringLiteral("February"), 2000,
         orv::kFebruaryMessage},
        {"no name", QString(), 9, QStringLiteral("June"), 1970, orv::kEnterNameMessage},
        {"a month the list lacks", QStringLiteral("ODD"), 3, QStringLiteral("Smarch"), 1980,
         unreadable},
        {"a year before the list", QStringLiteral("OLD"), 3, QStringLiteral("March"), 1850,
         unreadable},
    };
    for (const bool readingOnScreen : {true, false}) {
        if (!readingOnScreen) {
            // Back, then the user starts typing another reading of their own.
            shownReading()->cmdBack_Click();
            main->txtName()->setText(QStringLiteral("ZED"));
            main->cmbMonth()->setCurrentIndex(10);
        }
        const QStringList before = runningCopyState();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (readingOnScreen ? ", reading" : ", main window"));
            fake.messages.clear();
            const QString path =
                saveReading(c.name, c.day, c.month, c.year, QStringLiteral("refused"));
            ASSERT_TRUE(runSecondCopy({path}));
            EXPECT_EQ(program.exitCode(), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.messages.isEmpty(); }, 10000));
            EXPECT_TRUE(fake.messages.first().text.startsWith(c.message))
                << fake.messages.first().text.toStdString();
            EXPECT_EQ(fake.messages.size(), 1);
            EXPECT_EQ(runningCopyState(), before);
        }
    }
}

// Every reading handed over opens on the sun-sign tab, also one replacing a reading left on the
// planet tab, and the report then tells of it alone.
TEST_F(HandOverTest, AReadingHandedOverOpensOnTheFirstTab) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    const QString anna = saveReading(QStringLiteral("ANNA LEE"), 5, QStringLiteral("May"), 1985);
    ASSERT_TRUE(runSecondCopy({anna}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
    shownTabs()->setCurrentIndex(1);

    const QString bob = saveReading(QStringLiteral("BOB"), 2, QStringLiteral("April"), 1975);
    ASSERT_TRUE(runSecondCopy({bob}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return modStavemancy::strSunSign == QStringLiteral("Aries"); }));
    ASSERT_TRUE(shownReading());
    EXPECT_EQ(shownTabs()->currentIndex(), 0);
    EXPECT_EQ(shownStone(), stoneOf("Aries"));
    const QString report = runningCopyState().last();
    EXPECT_TRUE(report.contains(QStringLiteral("Name :- BOB"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Date Of Birth :- April/2/1975")))
        << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("ANNA"))) << report.toStdString();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messageTexts().join('|').toStdString();
}

TEST_F(HandOverTest, AFileHandedOverIsTestedAsTheOpenCommandTestsIt) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    // The running copy shows its own message; the second start still ends quietly.
    ASSERT_TRUE(runSecondCopy({QStringLiteral("notes.ORV")}));
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.messages.isEmpty(); }, 10000));
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(windows.readingWindow());
}

TEST_F(HandOverTest, WithoutAReadingTheSecondStartKeepsItsMessage) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    // It waits on "Application is already running" (nobody answers it here); this copy is
    // told nothing and stays as it was.
    QTest::qWait(3000);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(windows.readingWindow());
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(HandOverTest, AFirstCopyThatDoesNotAnswerLeadsToTheMessage) {
    // Frozen before anyone rang, it never opens its socket; frozen after, the system still
    // takes the connection, but nobody reads it. Either way the later start gives up in time.
    for (const bool socketOpened : {false, true}) {
        SCOPED_TRACE(socketOpened ? "socket opened" : "socket never opened");
        program.start();
        ASSERT_TRUE(program.waitForStarted());
        const QString lock = orv::instanceLockPath(instance);
        const QString socket = orv::handOverSocketName(instance);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                qint64 pid = 0;
                QString host;
                QString app;
                return QLockFile(lock).getLockInfo(&pid, &host, &app) && pid == program.processId();
            },
            20000));
        if (socketOpened) {
            ASSERT_TRUE(orv::ringReadingReceiver(instance));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 20000));
        }
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGSTOP), 0);

        const QString ann =
            saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
        fake.messages.clear();
        fake.quitCount = 0;
        QElapsedTimer clock;
        clock.start();
        const QPointer<frmMain> second = orv::startProgram(windows, {instance, ann});
        const qint64 waited = clock.elapsed();

        EXPECT_FALSE(second);
        EXPECT_EQ(fake.messageTexts(),
                  QStringList{QStringLiteral("Application is already running")});
        EXPECT_EQ(fake.quitCount, 1);
        EXPECT_LT(waited, 2000);

        ::kill(static_cast<pid_t>(program.processId()), SIGCONT);
        program.kill();
        program.waitForFinished();
        orv::releaseSingleInstance();
    }
}

TEST_F(HandOverTest, ABusyCopyDeclinesAndTheSocketIsTheUsersAlone) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    const QString socket = orv::handOverSocketName(instance);
    // The socket opens when a later start first rings, and only then.
    EXPECT_FALSE(QFileInfo::exists(socket));
    ASSERT_TRUE(orv::ringReadingReceiver(instance));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
    struct stat status = {};
    ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(status.st_mode & 077, 0U) << "no access for group or others";

    // The sending end blocks on its answer, which needs this copy's event loop: it runs on a
    // thread of its own, and the long wait tells an answer from a silence.
    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    const auto handOver = [&] {
        bool taken = false;
        std::unique_ptr<QThread> sender(
            QThread::create([&] { taken = orv::handReadingToRunningCopy(instance, ann, 60000); }));
        sender->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sender->isFinished(); }, 20000));
        sender->wait();
        return taken;
    };
    {
        // While a modal window waits for the user, a reading is not pushed in under it.
        QDialog modal(main);
        modal.setModal(true);
        modal.show();
        ASSERT_TRUE(QApplication::activeModalWidget());
        EXPECT_FALSE(handOver());
        QCoreApplication::processEvents();
        EXPECT_FALSE(windows.readingWindow());
    }
    EXPECT_TRUE(handOver());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
}

// The running copy loads the socket and its network library only when a later start rings.
// (How the program finds its modules: see test_modules.)
TEST_F(HandOverTest, TheFirstCopyLoadsTheSocketLibraryOnlyForAHandOver) {
    program.setArguments({});
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    const QString maps = QStringLiteral("/proc/%1/maps").arg(program.processId());
    const auto mapped = [&](const char* library) {
        QFile file(maps);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(library);
    };
    // Up and waiting once it has claimed the instance folder and drawn its window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mapped("libQt6Widgets"); }, 20000));
    QTest::qWait(500);
    EXPECT_FALSE(mapped("libQt6Network"));
    EXPECT_FALSE(mapped("kestra-orvalin-handover"));
    // Nor is the print support loaded before anything is printed.
    EXPECT_FALSE(mapped("libQt6PrintSupport"));

    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    EXPECT_TRUE(orv::handReadingToRunningCopy(instance, ann));
    EXPECT_TRUE(mapped("libQt6Network"));
}

// A later start can ring between the running copy's claim of the folder and its watching it;
// that ring is heard all the same.
TEST_F(HandOverTest, ARingBeforeTheReceiverIsReadyIsHeard) {
    ASSERT_TRUE(orv::ringReadingReceiver(instance));
    ASSERT_TRUE(orv::startReadingReceiver(instance, [](const QString&) { return true; }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(orv::handOverSocketName(instance)); }, 10000));
    orv::stopReadingReceiver();
}

// Ringing trusts nothing found at the bell's place: it never writes through a link nor waits
// for a pipe's reader. What is no bell is removed so that the bell can ring; what cannot be
// removed (a folder with something in it) is left alone and the ring refused.
TEST_F(HandOverTest, RingingTheBellNeitherFollowsALinkNorBlocks) {
    const QString bell = QDir(instance).filePath(QStringLiteral("kestra-orvalin.bell"));
    const QString precious = QDir(instance).filePath(QStringLiteral("precious.txt"));
    const auto makeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    struct Case {
        const char* what;
        std::function<bool()> plant;
        bool rings;
    };
    const Case cases[] = {
        {"nothing", [] { return true; }, true},
        {"an old bell", [&] { return makeFile(bell, {}); }, true},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(bell).constData(), 0600) == 0; }, true},
        {"a link to the user's file", [&] { return QFile::link(precious, bell); }, true},
        {"a dangling link",
         [&] { return QFile::link(QDir(instance).filePath(QStringLiteral("gone")), bell); }, true},
        {"an empty folder", [&] { return QDir().mkdir(bell); }, true},
        {"a folder with a file in it",
         [&] { return QDir().mkdir(bell) && makeFile(bell + QStringLiteral("/kept"), "x"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeFile(precious, "keep me"));
        ASSERT_TRUE(c.plant());
        bool rung = false;
        std::unique_ptr<QThread> ringer(
            QThread::create([&] { rung = orv::ringReadingReceiver(instance); }));
        ringer->start();
        const bool ended = QTest::qWaitFor([&] { return ringer->isFinished(); }, 10000);
        EXPECT_TRUE(ended) << "the ring waits on what is at the bell's place";
        if (!ended) {
            // A writer waiting for a pipe's reader goes on once one comes.
            const int reader = ::open(QFile::encodeName(bell).constData(), O_RDONLY | O_NONBLOCK);
            ringer->wait();
            ::close(reader);
        }
        EXPECT_EQ(rung, c.rings);
        QFile kept(precious);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
        struct stat status = {};
        ASSERT_EQ(::lstat(QFile::encodeName(bell).constData(), &status), 0);
        if (c.rings)
            EXPECT_TRUE(S_ISREG(status.st_mode)) << "the bell is a plain file of its own";
        else
            EXPECT_TRUE(QFile::exists(bell + QStringLiteral("/kept")));
        QDir(bell).removeRecursively();
        QFile::remove(bell);
    }
}

// A flood of connections neither closes the socket nor uses up the running copy's descriptors:
// it keeps a few open at a time while the system queues or refuses the rest, and once the flood
// is over a reading is handed over as before. With its descriptors nearly used up, a connection
// the system cannot give it waits until one is free.
TEST_F(HandOverTest, TheSocketOutlivesAFloodOfConnections) {
    constexpr int kFloodConnections = 3000;
    constexpr int kRounds = 2;
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    const auto pid = static_cast<pid_t>(program.processId());
    const QString socket = orv::handOverSocketName(instance);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            qint64 holder = 0;
            QString host;
            QString app;
            return QLockFile(orv::instanceLockPath(instance)).getLockInfo(&holder, &host, &app) &&
                   holder == pid;
        },
        20000));
    ASSERT_TRUE(orv::ringReadingReceiver(instance));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 20000));
    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);

    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const auto openDescriptors = [&] {
        return int(
            descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    };
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(socket);
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));

    struct Case {
        const char* what;
        int spare; // descriptors left to the running copy beyond those it uses idle; 0: no limit
    };
    const Case cases[] = {{"descriptors to spare", 0}, {"descriptors nearly used up", 6}};
    for (const Case& c : cases) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            const int idle = openDescriptors();
            rlimit before = {};
            ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &before), 0);
            if (c.spare > 0) {
                const rlimit tight = {rlim_t(idle + c.spare), before.rlim_max};
                ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &tight, nullptr), 0);
            }
            std::vector<int> flood;
            int most = idle;
            for (int i = 0; i < kFloodConnections; ++i) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                if (fd < 0)
                    break;
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                    flood.push_back(fd);
                else
                    ::close(fd);
                if (i % 100 == 0)
                    most = std::max(most, openDescriptors());
            }
            EXPECT_GT(flood.size(), size_t(orv::handover::kMaxOpenConnections));
            if (c.spare > 0) {
                // The running copy has taken all it can and been refused the next one.
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return openDescriptors() >= idle + c.spare; }, 10000));
            }
            most = std::max(most, openDescriptors());
            EXPECT_LE(most, idle + orv::handover::kMaxOpenConnections + 2)
                << "a flood may not take the running copy's descriptors";
            EXPECT_EQ(program.state(), QProcess::Running);
            EXPECT_TRUE(QFileInfo::exists(socket)) << "the socket stays";

            for (const int fd : flood)
                ::close(fd);
            EXPECT_TRUE(orv::handReadingToRunningCopy(instance, ann, 30000))
                << "the hand-over works again once the flood is over";
            ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &before, nullptr), 0);
        }
    }
}

// Where the desktop hands a file to the running program with an event (macOS).
TEST_F(HandOverTest, AFileOpenEventOpensTheReading) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(ann));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
              QStringLiteral("Ann"));
    EXPECT_EQ(shownStone(), stoneOf("Sagittarius"));
    EXPECT_TRUE(fake.messages.isEmpty());

    // An address that is not a local file is no reading.
    QCoreApplication::postEvent(qApp,
                                new QFileOpenEvent(QUrl(QStringLiteral("https://a.b/c.orv"))));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(modStavemancy::strSunSign, QStringLiteral("Sagittarius"));
}

// Whatever arrives on the socket is untrusted: only one plain absolute path per connection is
// acted on, and nothing a sender does stalls the running copy.
TEST_F(HandOverTest, TheReceiverTakesOneAbsolutePathPerConnectionAndNothingElse) {
    QStringList taken;
    ASSERT_TRUE(orv::startReadingReceiver(instance, [&](const QString& path) {
        taken.append(path);
        return true;
    }));
    ASSERT_TRUE(orv::ringReadingReceiver(instance));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(orv::handOverSocketName(instance)); }, 10000));
    EXPECT_FALSE(QFileInfo::exists(QDir(instance).filePath(QStringLiteral("kestra-orvalin.bell"))));
    struct Case {
        const char* what;
        QByteArray sent;
        QByteArray answer; // empty: the connection is dropped unanswered
        QStringList taken;
    };
    const Case cases[] = {
        {"an absolute path", "/home/ann/ann.orv\n", "1", {QStringLiteral("/home/ann/ann.orv")}},
        {"two messages on one connection", "/a.orv\n/b.orv\n", "1", {QStringLiteral("/a.orv")}},
        {"a relative path", "ann.orv\n", "0", {}},
        {"an empty line", "\n", "0", {}},
        {"a NUL inside", QByteArray("/a.orv\0/etc/passwd\n", 19), "0", {}},
        {"a message longer than any path", QByteArray(20000, 'a') + "\n", "", {}},
        {"an endless line", QByteArray(20000, '/'), "", {}},
        {"a line never ended", "/a.orv", "", {}},
        {"nothing at all", "", "", {}},
    };
    for (const Case& c : cases) {
        taken.clear();
        QLocalSocket sender;
        sender.connectToServer(orv::handOverSocketName(instance));
        ASSERT_TRUE(sender.waitForConnected(5000)) << c.what;
        sender.write(c.sent);
        sender.flush();
        // Every connection ends, answered or dropped, within the receiver's idle limit.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return sender.state() == QLocalSocket::UnconnectedState; }, 10000))
            << c.what;
        EXPECT_EQ(sender.readAll(), c.answer) << c.what;
        EXPECT_EQ(taken, c.taken) << c.what;
    }
}

} // namespace
