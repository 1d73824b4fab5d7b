// Feeds anything to the command-line parser, the input cut at NUL into arguments after the
// program's own name: it ends in one of its answers, never in a crash, and a path it keeps is
// absolute.
#include "app/commandline.h"

#include <QDir>

#include <initializer_list>

#include "fuzzcheck.h"

using fuzz::require;
using Action = orv::CommandLine::Action;

namespace {

// Whether one of the arguments before a "--" spells out an option with one of these names, as
// "-name", "--name" or either with "=value": a single dash never joins several letters.
bool spelledOut(const QStringList& arguments, std::initializer_list<const char*> names) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            return false;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                                   .section(QLatin1Char('='), 0, 0);
        for (const char* name : names)
            if (option == QLatin1String(name))
                return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments =
        QStringList{QStringLiteral("kestra-orvalin")} + fuzz::textsOf(data, size);
    const orv::CommandLine line = orv::parseCommandLine(arguments);
    switch (line.action) {
    case Action::Run:
        require(line.readingPath.isEmpty() || QDir::isAbsolutePath(line.readingPath),
                "a reading path is absolute");
        break;
    case Action::Error:
        require(!line.message.isEmpty(), "an error says what is wrong");
        require(line.readingPath.isEmpty(), "no path with an error");
        break;
    case Action::Help:
        require(line.readingPath.isEmpty(), "no path with help");
        require(spelledOut(arguments, {"h", "help", "help-all", "?"}), "help only when asked");
        break;
    case Action::Version:
        require(line.readingPath.isEmpty(), "no path with the version");
        // "-x.orv" once read as -x -. -o -r -v and printed the version.
        require(spelledOut(arguments, {"v", "version"}), "the version only when asked");
        break;
    }
    return 0;
}
