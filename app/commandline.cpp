#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace orv {
namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser() {
        // "-x.orv" is one unknown option, not the letters x . o r v, of which v would ask
        // for the version.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("A reading pairing the rune stones with the tarot cards, from a name "
                           "and a date of birth."));
        parser.addPositionalArgument(QStringLiteral("reading"),
                                     QStringLiteral("A saved reading (.orv) to open at start."),
                                     QStringLiteral("[reading]"));
    }
};

QString programName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("kestra-orvalin") : name;
}

QString usageLine() {
    return QStringLiteral("Usage: %1 [options] [reading]").arg(programName());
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
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all")))
        return {CommandLine::Action::Help, {}, {}};
    if (p.parser.isSet(p.version))
        return {CommandLine::Action::Version, {}, {}};
    if (!parsed)
        return error(p.parser.errorText());
    const QStringList positional = p.parser.positionalArguments();
    if (positional.size() > 1)
        return error(QStringLiteral("Only one saved reading can be opened at a time."));
    CommandLine line;
    if (!positional.isEmpty() && !positional.constFirst().isEmpty())
        line.readingPath = QFileInfo(positional.constFirst()).absoluteFilePath();
    return line;
}

QString helpText() {
    Parser p;
    QString text = p.parser.helpText();
    // The usage line names the program as the user knows it, however it was started.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return usageLine() + (end < 0 ? QString() : text.mid(end));
}

QString versionText() {
    return programName() + QLatin1Char(' ') + kProgramVersion + QLatin1Char('\n');
}

} // namespace orv
