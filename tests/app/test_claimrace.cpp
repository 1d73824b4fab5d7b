#include "app/singleinstance.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// Many starts claiming the instance folder at the same instant: exactly one of them becomes the
// running copy, whether the folder is empty, holds the lock a killed copy left, or is let go by
// the running copy just as they come. Each start is a process of its own (the claimer), and all
// of a round's are released together by one barrier.
namespace {

constexpr int kRounds = 10;  // of each kind
constexpr int kRacers = 10;  // processes per round
constexpr int kTakers = 8;   // processes taking turns
constexpr int kTurns = 400;  // claims each of them makes
constexpr int kFirstFd = 10; // the barriers are moved above the claimer's fds 3 to 5

// A pipe used as a barrier or a mailbox: readers waiting on it wake together when the last
// writer closes it. Both ends are closed on exec; a claimer gets the ones it needs through dup2.
class Pipe {
public:
    Pipe() {
        int fds[2] = {-1, -1};
        if (::pipe2(fds, O_CLOEXEC) == 0) {
            read_ = ::fcntl(fds[0], F_DUPFD_CLOEXEC, kFirstFd);
            write_ = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kFirstFd);
            ::close(fds[0]);
            ::close(fds[1]);
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return read_; }
    int writeEnd() const { return write_; }
    bool ok() const { return read_ >= 0 && write_ >= 0; }
    void closeRead() { closeFd(read_); }
    void closeWrite() { closeFd(write_); }

    // Reads until count bytes or the end (every writer gone).
    QByteArray readAll(int count) const {
        QByteArray got;
        char buffer[64];
        while (got.size() < count) {
            const ssize_t n = ::read(read_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return got;
    }

private:
    static void closeFd(int& fd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int read_ = -1;
    int write_ = -1;
};

pid_t spawnClaimer(const QString& folder, int start, int result, int end, int turns = 0) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, start, 3);
    posix_spawn_file_actions_adddup2(&actions, result, 4);
    posix_spawn_file_actions_adddup2(&actions, end, 5);
    const QByteArray path = ORVALIN_CLAIMER_PATH;
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray turnsText = QByteArray::number(turns);
    char* const argv[] = {const_cast<char*>(path.constData()), const_cast<char*>(where.constData()),
                          turns > 0 ? const_cast<char*>(turnsText.constData()) : nullptr, nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One claimer on its own that holds the lock until `until` opens; its pid, or -1.
pid_t spawnHolder(const QString& folder, int until) {
    Pipe start;
    Pipe result;
    const pid_t pid = spawnClaimer(folder, start.readEnd(), result.writeEnd(), until);
    start.closeWrite();
    result.closeWrite();
    return result.readAll(1) == "C" ? pid : -1;
}

enum class Before { Nothing, KilledCopy, CopyEnding };

// Releases kRacers claimers at once and returns what each got, one letter per claimer.
QByteArray race(const QString& folder, Before before) {
    Pipe start;
    Pipe results;
    Pipe end;
    if (!start.ok() || !results.ok() || !end.ok())
        return {};
    pid_t holder = -1;
    if (before == Before::KilledCopy) {
        Pipe never;
        holder = spawnHolder(folder, never.readEnd());
        ::kill(holder, SIGKILL);
        reap(holder);
        holder = -1;
    } else if (before == Before::CopyEnding) {
        // It lets go when the racers are released.
        holder = spawnHolder(folder, start.readEnd());
        if (holder < 0)
            return {};
    }
    std::vector<pid_t> racers;
    for (int i = 0; i < kRacers; ++i) {
        const pid_t pid = spawnClaimer(folder, start.readEnd(), results.writeEnd(), end.readEnd());
        if (pid > 0)
            racers.push_back(pid);
    }
    results.closeWrite();
    start.closeWrite(); // go
    const QByteArray got = results.readAll(kRacers);
    end.closeWrite();
    bool allEnded = holder < 0 || reap(holder);
    for (const pid_t pid : racers)
        allEnded = reap(pid) && allEnded;
    return allEnded && int(racers.size()) == kRacers ? got : QByteArray("claimer failed");
}

TEST(ClaimRace, ExactlyOneOfManyStartsReleasedTogetherBecomesTheRunningCopy) {
    struct Kind {
        const char* what;
        Before before;
        int fewestWinners; // a copy still ending may be found running by every racer
    };
    const Kind kinds[] = {
        {"an empty folder", Before::Nothing, 1},
        {"the lock of a killed copy", Before::KilledCopy, 1},
        {"the running copy ending as they start", Before::CopyEnding, 0},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const Kind& kind : kinds) {
        int roundsWithOne = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::string(kind.what) + ", round " + std::to_string(round));
            const QByteArray got = race(dir.path(), kind.before);
            ASSERT_EQ(got.size(), kRacers) << got.constData();
            const auto winners = got.count('C');
            EXPECT_LE(winners, 1) << got.constData();
            EXPECT_GE(winners, kind.fewestWinners) << got.constData();
            EXPECT_EQ(got.count('C') + got.count('R'), kRacers) << got.constData();
            roundsWithOne += winners == 1 ? 1 : 0;
            // Whoever won has let go again: the folder is free for the next start.
            EXPECT_EQ(orv::claimSingleInstance(dir.path()), orv::InstanceClaim::Claimed);
            orv::releaseSingleInstance();
        }
        RecordProperty(kind.what, roundsWithOne);
    }
}

// Starts claiming and letting go over and over, all at once: the folder is never held by two
// of them at the same moment. This is where a lock let go is taken over by the next start.
TEST(ClaimRace, StartsTakingTurnsNeverHoldTheFolderTogether) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Pipe start;
    Pipe results;
    Pipe unused;
    ASSERT_TRUE(start.ok() && results.ok() && unused.ok());
    std::vector<pid_t> takers;
    for (int i = 0; i < kTakers; ++i) {
        const pid_t pid =
            spawnClaimer(dir.path(), start.readEnd(), results.writeEnd(), unused.readEnd(), kTurns);
        if (pid > 0)
            takers.push_back(pid);
    }
    results.closeWrite();
    start.closeWrite();
    const QByteArray got = results.readAll(1 << 16);
    for (const pid_t pid : takers)
        EXPECT_TRUE(reap(pid));
    ASSERT_EQ(int(takers.size()), kTakers);

    const QList<QByteArray> lines = got.trimmed().split('\n');
    ASSERT_EQ(lines.size(), kTakers) << got.constData();
    int claims = 0;
    int overlaps = 0;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> numbers = line.split(' ');
        ASSERT_EQ(numbers.size(), 2) << got.constData();
        claims += numbers[0].toInt();
        overlaps += numbers[1].toInt();
    }
    EXPECT_EQ(overlaps, 0) << "of " << claims << " claims";
    EXPECT_GT(claims, kTakers) << "the folder passed from one start to another";
    RecordProperty("claims", claims);
}

} // namespace
