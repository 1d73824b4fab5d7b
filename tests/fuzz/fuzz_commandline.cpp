// Feeds anything to the command-line parser, the input cut at NUL into arguments after the
// program's own name: it ends in one of its answers, never in a crash, and a path it keeps is
// absolute.
#include "app/commandline.h"

#include <QDir>

#include "fuzzcheck.h"

using fuzz::require;
using Action = orv::CommandLine::Action;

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
    case Action::Version:
        require(line.readingPath.isEmpty(), "no path with help or version");
        break;
    }
    return 0;
}
