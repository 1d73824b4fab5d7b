#include "app/commandline.h"

#include "platform/programinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace orv {
namespace {

QCommandLineOption helpOption() {
    return {
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("orv::CommandLine", "Displays help on commandline options.")};
}

struct Parser {
    QCommandLineParser parser;
    // Not addHelpOption: its --help-all would promise the toolkit's options and print only ours.
    QCommandLineOption help = helpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser() {
        parser.addOption(help);
        // "-x.orv" is one unknown option, not the letters x . o r v, of which v would ask
        // for the version.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "orv::CommandLine",
            "A reading pairing the rune stones with the tarot cards, from a name "
            "and a date of birth."));
        parser.addPositionalArgument(
            QCoreApplication::translate("orv::CommandLine", "reading"),
            QCoreApplication::translate("orv::CommandLine",
                                        "A saved reading (.orv) to open at start."),
            QCoreApplication::translate("orv::CommandLine", "[reading]"));
    }
};

QString programName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("kestra-orvalin") : name;
}

QString usageLine() {
    return QCoreApplication::translate("orv::CommandLine", "Usage: %1 [options] [reading]")
        .arg(programName());
}

// A mistake on the line is told with the usage that would have been right.
CommandLine error(const QString& what) {
    return {CommandLine::Action::Error, {}, what + QLatin1Char('\n') + usageLine()};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    Parser p;
    const bool parsed = p.parser.parse(arguments);
    // Help and version win over anything else on the line, as terminal users expect.
    if (p.parser.isSet(p.help))
        return {CommandLine::Action::Help, {}, {}};
    if (p.parser.isSet(p.version))
        return {CommandLine::Action::Version, {}, {}};
    if (!parsed)
        return error(p.parser.errorText());
    const QStringList positional = p.parser.positionalArguments();
    if (positional.size() > 1)
        return error(QCoreApplication::translate(
            "orv::CommandLine", "Only one saved reading can be opened at a time."));
    CommandLine line;
    if (!positional.isEmpty() && !positional.constFirst().isEmpty())
        line.readingPath = QFileInfo(positional.constFirst()).absoluteFilePath();
    return line;
}

namespace {

// The toolkit's options, with one dash or two; those that take a value take the next argument
// or one after "=".
const QStringList& toolkitOptionsWithValue() {
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
    };
    return names;
}

const QStringList& toolkitFlags() {
    static const QStringList names = {
        QStringLiteral("reverse"),       QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"),        QStringLiteral("testability"), QStringLiteral("sync"),
        QStringLiteral("qmljsdebugger"),
    };
    return names;
}

// The option's name without its dashes and any "=value"; empty for anything else.
QString optionName(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Walks the line as the toolkit reads it: each of its options is given to `toolkit` by name,
// and every other argument to `other`.
template <typename Toolkit, typename Other>
void walkArguments(const QStringList& arguments, Toolkit toolkit, Other other) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" everything is a reading's name, as the parser takes it.
        if (argument == QLatin1String("--")) {
            for (; i < arguments.size(); ++i)
                other(arguments.at(i));
            return;
        }
        const QString name = optionName(argument);
        if (toolkitFlags().contains(name)) {
            toolkit(name);
        } else if (toolkitOptionsWithValue().contains(name)) {
            toolkit(name);
            if (!argument.contains(QLatin1Char('=')))
                ++i;
        } else {
            other(argument);
        }
    }
}

} // namespace

QStringList withoutToolkitOptions(const QStringList& arguments) {
    QStringList kept = arguments.mid(0, 1);
    walkArguments(
        arguments, [](const QString&) {}, [&kept](const QString& argument) { kept += argument; });
    return kept;
}

bool namesPlatform(const QStringList& arguments) {
    bool named = false;
    walkArguments(
        arguments, [&named](const QString& name) { named |= name == QLatin1String("platform"); },
        [](const QString&) {});
    return named;
}

QString helpText() {
    Parser p;
    QString text = p.parser.helpText();
    // The usage line names the program as the user knows it, however it was started.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return usageLine() + (end < 0 ? QString() : text.mid(end));
}

QString versionText() {
    return programName() + QLatin1Char(' ') + programVersion() + QLatin1Char('\n');
}

} // namespace orv
