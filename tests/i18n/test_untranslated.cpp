// No window or message text is written into the code past the catalogues: every literal of two
// or more words in the layers that show windows and messages (ui, platform, print) is handed to
// a translation call, or is one of the few that are not words for the reader (font families,
// the program's title, a style sheet). A text that bypasses the catalogues fails here, whether
// or not a language walk happens to reach the window or message that shows it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// What may stand in the code as it is.
bool isNoText(const QString& literal) {
    static const QStringList allowed = {
        // Font families.
        QStringLiteral("DejaVu Sans"), QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
        // The program's title and caption, the same in every language.
        QStringLiteral("Kestra Orvalin"), QStringLiteral("Kestra Orvalin v")};
    // A style sheet holds braces; markup, angle brackets.
    return allowed.contains(literal) || literal.contains(QLatin1Char('{')) ||
           literal.contains(QLatin1Char('<'));
}

struct Literal {
    QString text;
    qsizetype at; // where its opening quote stands in the code
};

// The code with comments and literals blanked out, and the string literals apart, so that
// words in a comment do not count and a "//" inside an address is no comment.
QString codeOf(const QString& source, QList<Literal>& literals) {
    QString code = source;
    qsizetype i = 0;
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < code.size(); ++k) {
            if (code.at(k) != QLatin1Char('\n'))
                code[k] = QLatin1Char(' ');
        }
    };
    while (i < source.size()) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? source.size() : end);
            i = end < 0 ? source.size() : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, end < 0 ? source.size() : end + 2);
            i = end < 0 ? source.size() : end + 2;
        } else if (c == QLatin1Char('"') && i > 0 && source.at(i - 1) == QLatin1Char('R')) {
            // A raw literal, R"delimiter(...)delimiter": a pattern, never words for the reader.
            const qsizetype open = source.indexOf(QLatin1Char('('), i);
            const QString close =
                QLatin1Char(')') + source.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const qsizetype end = source.indexOf(close, open);
            blank(i + 1, end < 0 ? source.size() : end + close.size() - 1);
            i = end < 0 ? source.size() : end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            while (end < source.size() && source.at(end) != c)
                end += source.at(end) == QLatin1Char('\\') ? 2 : 1;
            if (c == QLatin1Char('"'))
                literals.append({source.mid(i + 1, end - i - 1), i});
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// Lines on standard error for whoever looks into a file planted at the program's own places,
// written like the system's own diagnostics; no window or message shows them.
const QStringList kDiagnostics = {QStringLiteral("platform/ownplaces.cpp")};

TEST(Untranslated, EveryTextOfTheWindowsAndMessagesGoesThroughTheCatalogues) {
    // Words: letters, a blank, letters.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,} [A-Za-z]{2,}"));
    // The calls that hand a literal to the catalogues, opened before it in the same statement,
    // and the compiler's own messages (a failed check while compiling), which no reader sees.
    static const QRegularExpression translating(
        QStringLiteral("(\\btr|\\btranslate|QT_TRANSLATE_NOOP3?|QT_TR_NOOP|static_assert)\\s*\\([^;"
                       "]*$|\\bthrow\\s*$"));
    const QDir root(QStringLiteral(ORVALIN_SOURCE_DIR));
    int files = 0;
    int checked = 0;
    for (const char* layer : {"ui", "platform", "print"}) {
        QDirIterator it(root.filePath(QLatin1String(layer)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            const QString name = root.relativeFilePath(file.fileName());
            if (kDiagnostics.contains(name))
                continue;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            ++files;
            QList<Literal> literals;
            const QString code = codeOf(QString::fromUtf8(file.readAll()), literals);
            for (const Literal& literal : literals) {
                if (!words.match(literal.text).hasMatch() || isNoText(literal.text))
                    continue;
                ++checked;
                // The statement up to the literal: from the last ";", "{" or "}" before it.
                qsizetype from = literal.at;
                while (from > 0 && code.at(from - 1) != QLatin1Char(';') &&
                       code.at(from - 1) != QLatin1Char('{') &&
                       code.at(from - 1) != QLatin1Char('}'))
                    --from;
                EXPECT_TRUE(translating.match(code.mid(from, literal.at - from)).hasMatch())
                    << name.toStdString() << ": \"" << literal.text.toStdString()
                    << "\" is shown without going through the catalogues";
            }
        }
    }
    EXPECT_GT(files, 30);
    EXPECT_GT(checked, 100);
}

} // namespace
