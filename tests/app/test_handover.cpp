#include "app/handover.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "engine/birthdetails.h"
#include "engine/modstavemancy.h"
#include "engine/signprofile.h"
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
#include <QRegularExpression>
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
    // Frozen, it still has the system take the connection, but nobody reads it: the later start
    // gives up once the running copy would have dropped the connection itself.
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    const QString socket = orv::handOverSocketName(instance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 20000));
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGSTOP), 0);

    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    QElapsedTimer clock;
    clock.start();
    const QPointer<frmMain> second = orv::startProgram(windows, {instance, ann});
    const qint64 waited = clock.elapsed();

    EXPECT_FALSE(second);
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Application is already running")});
    EXPECT_EQ(fake.quitCount, 1);
    EXPECT_GE(waited, orv::kIdleConnectionMs);
    EXPECT_LT(waited, orv::kHandOverWaitMs + 2000);
}

TEST_F(HandOverTest, ABusyCopyDeclinesAndTheSocketIsTheUsersAlone) {
    main = orv::startProgram(windows, {instance, {}});
    ASSERT_TRUE(main);
    // The running copy listens from its start.
    const QString socket = orv::handOverSocketName(instance);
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
        std::unique_ptr<QThread> sender(QThread::create([&] {
            taken = orv::handReadingToRunningCopy(instance, {ann, {}}, 60000);
        }));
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

// The socket is the system's own: no start, and no hand-over, loads the toolkit's network
// library (and the Kerberos and proxy libraries it brings).
TEST_F(HandOverTest, NoStartLoadsTheNetworkLibrary) {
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
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(orv::handOverSocketName(instance)); }, 20000));

    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    EXPECT_TRUE(orv::handReadingToRunningCopy(instance, {ann, {}}));
    EXPECT_FALSE(mapped("libQt6Network"));
}

// A later start can come while the running copy has claimed the folder but does not listen yet;
// it keeps trying within its time, and the reading is taken once the socket is there.
TEST_F(HandOverTest, AStartJustBeforeTheSocketIsUpIsHeard) {
    bool taken = false;
    std::unique_ptr<QThread> sender(QThread::create([&] {
        taken = orv::handReadingToRunningCopy(instance, {QStringLiteral("/a.orv"), {}});
    }));
    sender->start();
    QTest::qWait(300);
    QStringList paths;
    ASSERT_TRUE(orv::startReadingReceiver(instance, [&](const orv::HandOver& given) {
        paths.append(given.path);
        return true;
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sender->isFinished(); }, 20000));
    sender->wait();
    EXPECT_TRUE(taken);
    EXPECT_EQ(paths, QStringList{QStringLiteral("/a.orv")});
    orv::stopReadingReceiver();
}

// The token the desktop gave the later start travels with its reading, in the same message; a
// value that does not look like a token does not.
TEST_F(HandOverTest, TheDesktopsActivationTokenComesWithTheReading) {
    ASSERT_EQ(orv::claimSingleInstance(instance), orv::InstanceClaim::Claimed);
    QList<orv::HandOver> taken;
    ASSERT_TRUE(orv::startReadingReceiver(instance, [&](const orv::HandOver& given) {
        taken.append(given);
        return true;
    }));
    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    const struct {
        const char* given; // nullptr: not set
        QByteArray arrives;
    } cases[] = {
        {"kwin-1234_abc.DEF/xyz:9", "kwin-1234_abc.DEF/xyz:9"},
        {nullptr, {}},
        {"two words", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given ? c.given : "not set");
        QProcessEnvironment env = program.processEnvironment();
        if (c.given)
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(c.given));
        else
            env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        program.setProcessEnvironment(env);
        taken.clear();
        ASSERT_TRUE(runSecondCopy({ann}));
        EXPECT_EQ(program.exitCode(), 0);
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken.first().path, ann);
        EXPECT_EQ(taken.first().token, c.arrives);
    }
}

// Where the instance folder's path is too long for a socket file, both ends use the same name in
// the abstract namespace instead, and the reading is still handed over.
TEST_F(HandOverTest, ARuntimeFolderWithALongPathStillHandsOver) {
    QString deep = runtime.filePath(QStringLiteral("run"));
    while (QFile::encodeName(deep).size() < 150)
        deep += QStringLiteral("/a-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(
        QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = program.processEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), deep);
    program.setProcessEnvironment(env);
    const QString longInstance = orv::chooseInstanceFolder(deep, {});
    ASSERT_EQ(longInstance, QDir(deep).filePath(orv::kInstanceFolderName));
    EXPECT_TRUE(orv::handOverSocketName(longInstance).startsWith(QLatin1Char('@')));

    main = orv::startProgram(windows, {longInstance, {}});
    ASSERT_TRUE(main);
    const QString ann = saveReading(QStringLiteral("Ann"), 13, QStringLiteral("December"), 1990);
    ASSERT_TRUE(runSecondCopy({ann}));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownReading() != nullptr; }, 10000));
    EXPECT_EQ(shownStone(), stoneOf("Sagittarius"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messageTexts().join('|').toStdString();
}

// A flood of idle connections neither closes the socket, nor uses up the running copy's
// descriptors, nor keeps a real hand-over out: the running copy keeps a few open at a time, each
// new one taking the place of the oldest, while the system queues or refuses the rest. With its
// descriptors nearly used up, the oldest makes room for a new one too.
TEST_F(HandOverTest, IdleConnectionsCannotKeepAHandOverOut) {
    constexpr int kFloodConnections = 3000;
    constexpr int kRounds = 2;
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    const auto pid = static_cast<pid_t>(program.processId());
    const QString socket = orv::handOverSocketName(instance);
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
        int connections;
        int spare; // descriptors left to the running copy beyond those it uses idle; 0: no limit
    };
    const Case cases[] = {
        {"as many idle connections as it keeps", orv::kMaxOpenConnections, 0},
        {"a flood", kFloodConnections, 0},
        {"a flood, descriptors nearly used up", kFloodConnections, 6},
    };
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
            for (int i = 0; i < c.connections; ++i) {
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
            EXPECT_GE(flood.size(), size_t(orv::kMaxOpenConnections));
            QTest::qWait(200);
            most = std::max(most, openDescriptors());
            EXPECT_LE(most, idle + orv::kMaxOpenConnections + 2)
                << "a flood may not take the running copy's descriptors";
            EXPECT_EQ(program.state(), QProcess::Running);
            EXPECT_TRUE(QFileInfo::exists(socket)) << "the socket stays";

            // The idle connections are still open.
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(orv::handReadingToRunningCopy(instance, {ann, {}}));
            EXPECT_LT(clock.elapsed(), orv::kIdleConnectionMs) << "not after they were dropped";
            for (const int fd : flood)
                ::close(fd);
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
// acted on, with at most a token that looks like one, and nothing a sender does stalls the
// running copy.
TEST_F(HandOverTest, TheReceiverTakesOneAbsolutePathPerConnectionAndNothingElse) {
    QStringList taken;
    ASSERT_TRUE(orv::startReadingReceiver(instance, [&](const orv::HandOver& given) {
        taken.append(given.path + QLatin1Char('|') + QString::fromLatin1(given.token));
        return true;
    }));
    struct Case {
        const char* what;
        QByteArray sent;
        QByteArray answer; // empty: the connection is dropped unanswered
        QStringList taken; // path|token
    };
    const Case cases[] = {
        {"an absolute path", "/home/ann/ann.orv\n\n", "1", {QStringLiteral("/home/ann/ann.orv|")}},
        {"with a token", "/a.orv\nkwin-12:ab\n", "1", {QStringLiteral("/a.orv|kwin-12:ab")}},
        {"with what is no token", "/a.orv\ntwo words\n", "1", {QStringLiteral("/a.orv|")}},
        {"two messages on one connection",
         "/a.orv\n\n/b.orv\n\n",
         "1",
         {QStringLiteral("/a.orv|")}},
        {"a relative path", "ann.orv\n\n", "0", {}},
        {"an empty line", "\n\n", "0", {}},
        {"a NUL inside", QByteArray("/a.orv\0/etc/passwd\n\n", 20), "0", {}},
        {"a message longer than any path", QByteArray(20000, 'a') + "\n\n", "", {}},
        {"an endless line", QByteArray(20000, '/'), "", {}},
        {"the path alone, never the token's line", "/a.orv\n", "", {}},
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
