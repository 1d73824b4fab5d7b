/*
 * Checks how the command line is read, first by calling the parser and the toolkit-option filter
 * directly, then by starting the built program as a child process. Each test walks a table of
 * argument lists with the action, path, kept arguments or message they should give. runProgram
 * strips every display variable, so the child only finds a display when the offscreen platform is
 * put back. Exit codes tell the outcomes apart: 0 for version and help, 1 for no display, 2 for a
 * mistake on the line.
 */
#include "app/commandline.h"
#include "support/printers.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Action = orv::CommandLine::Action;

// A relative reading is resolved against the current folder. Help wins over an unknown option or a
// reading anywhere on the line, while an unknown option or a second reading without help is an
// error.
TEST(CommandLine, ReadsOneReadingOrAnswersOnTheTerminal) {
    struct Case {
        QStringList arguments;
        Action action;
        QString path;
    };
    const QString program = QStringLiteral("kestra-orvalin");
    const Case cases[] = {
        {{program}, Action::Run, {}},
        {{program, QStringLiteral("/home/ann/ann.orv")},
         Action::Run,
         QStringLiteral("/home/ann/ann.orv")},
        {{program, QStringLiteral("ann.orv")}, Action::Run, QDir::current().filePath("ann.orv")},
        {{program, QStringLiteral("--version")}, Action::Version, {}},
        {{program, QStringLiteral("-v")}, Action::Version, {}},
        {{program, QStringLiteral("--help")}, Action::Help, {}},
        {{program, QStringLiteral("ann.orv"), QStringLiteral("-h")}, Action::Help, {}},
        {{program, QStringLiteral("--bogus"), QStringLiteral("--help")}, Action::Help, {}},
        {{program, QStringLiteral("--bogus")}, Action::Error, {}},
        // Not the letters x . o r v, of which the v would ask for the version.
        {{program, QStringLiteral("-x.orv")}, Action::Error, {}},
        {{program, QStringLiteral("-vx")}, Action::Error, {}},
        {{program, QStringLiteral("--"), QStringLiteral("-x.orv")},
         Action::Run,
         QDir::current().filePath("-x.orv")},
        {{program, QStringLiteral("a.orv"), QStringLiteral("b.orv")}, Action::Error, {}},
    };
    for (const Case& c : cases) {
        const orv::CommandLine line = orv::parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.readingPath, c.path);
        // A message is present exactly when the action is Error, so a run, version or help result
        // never carries leftover text.
        EXPECT_EQ(line.message.isEmpty(), c.action != Action::Error);
        // The usage line follows the mistake, with the program's name as it was started.
        if (c.action == Action::Error) {
            EXPECT_TRUE(line.message.contains(QStringLiteral("\nUsage: ")) &&
                        line.message.endsWith(QStringLiteral(" [options] [reading]")))
                << line.message.toStdString();
        }
    }
}

// The built program, started from a terminal with no display at all.
struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// All three display variables are removed first; with display set, only QT_QPA_PLATFORM=offscreen
// is added back, which gives the child a display without a real screen.
ProgramRun runProgram(const QStringList& arguments, bool display) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORVALIN_PROGRAM_PATH), arguments);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void. After a timeout the helper still returns whatever exit code and output it could read.
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(QLatin1Char(' ')).toStdString();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, VersionAndHelpAnswerWithoutADisplay) {
    const ProgramRun version = runProgram({QStringLiteral("--version")}, false);
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, trailing newline included, so any extra line fails.
    EXPECT_EQ(version.out, QStringLiteral("kestra-orvalin 1.25\n"));

    const ProgramRun help = runProgram({QStringLiteral("--help")}, false);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kestra-orvalin [options] [reading]\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

    // With no arguments and no display, the program starts normally and stops at the missing
    // display: exit code 1 and exactly one line on stderr.
    const ProgramRun bare = runProgram({}, false);
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_EQ(bare.err.count(QLatin1Char('\n')), 1) << bare.err.toStdString();
    EXPECT_TRUE(bare.err.contains(QStringLiteral("no graphical display")));
}

TEST(CommandLine, AMistakeOnTheLineIsReportedAndNothingStartsWithOrWithoutADisplay) {
    struct Case {
        QStringList arguments;
        QString told;
    };
    const Case cases[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("Unknown option 'bogus'")},
        {{QStringLiteral("-x.orv")}, QStringLiteral("Unknown option 'x.orv'")},
        // Not a promise of the toolkit's options that only ours would keep.
        {{QStringLiteral("--help-all")}, QStringLiteral("Unknown option 'help-all'")},
        {{QStringLiteral("a.orv"), QStringLiteral("b.orv")},
         QStringLiteral("Only one saved reading can be opened at a time.")},
        // The toolkit's own options are no mistake, and its values no reading.
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")},
         QStringLiteral("Unknown option 'bogus'")},
    };
    // Each mistake is run both with and without a display. The same exit code 2 and the absence of
    // the word "display" in stderr show the line is reported before any display is looked for.
    for (const bool display : {true, false}) {
        for (const Case& c : cases) {
            const std::string what =
                c.arguments.join(QLatin1Char(' ')).toStdString() + (display ? "" : ", no display");
            const ProgramRun run = runProgram(c.arguments, display);
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_TRUE(run.out.isEmpty()) << what << run.out.toStdString();
            // Only the start of the message is fixed; the usage line checked below follows it.
            EXPECT_TRUE(run.err.contains(c.told)) << what << run.err.toStdString();
            EXPECT_FALSE(run.err.contains(QStringLiteral("display"))) << what;
            EXPECT_TRUE(
                run.err.contains(QStringLiteral("\nUsage: kestra-orvalin [options] [reading]")))
                << what << run.err.toStdString();
        }
    }
}

// withoutToolkitOptions drops toolkit options together with their values, whether the value is
// joined by "=" or given as the next argument. namesPlatform is true only when a platform option
// is actually consumed. For "-qwindowtitle -platform", the second word is the title's value, so
// both vanish and platform stays false. "-platformx" matches no option and is kept.
TEST(CommandLine, TheToolkitsOptionsAreSetAsideBeforeTheToolkitStarts) {
    const QString program = QStringLiteral("kestra-orvalin");
    const struct {
        QStringList arguments;
        QStringList kept;
        bool platform;
    } cases[] = {
        {{program, QStringLiteral("-platform"), QStringLiteral("offscreen"),
          QStringLiteral("a.orv")},
         {program, QStringLiteral("a.orv")},
         true},
        {{program, QStringLiteral("--platform=offscreen")}, {program}, true},
        {{program, QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
          QStringLiteral("--stylesheet"), QStringLiteral("x.qss"), QStringLiteral("--bogus")},
         {program, QStringLiteral("--bogus")},
         false},
        // A value taken by the option before it is no option of its own.
        {{program, QStringLiteral("-qwindowtitle"), QStringLiteral("-platform")}, {program}, false},
        // After "--" nothing is an option.
        {{program, QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("x")},
         {program, QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("x")},
         false},
        {{program, QStringLiteral("-platformx"), QStringLiteral("a.orv")},
         {program, QStringLiteral("-platformx"), QStringLiteral("a.orv")},
         false},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        // The program name stays first in the kept list, since the filter works on the full
        // argument list.
        EXPECT_EQ(orv::withoutToolkitOptions(c.arguments), c.kept) << what;
        EXPECT_EQ(orv::namesPlatform(c.arguments), c.platform) << what;
    }
}

} // namespace
