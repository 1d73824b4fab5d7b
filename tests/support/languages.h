#pragma once

// The languages the program speaks, as the build lists them (ORVALIN_LANGUAGES in the top
// CMakeLists.txt), and what each catalogue writes as English does: tests that compare a
// language with English take both from here, so a new language needs nothing of theirs.

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace testsupport {

// The languages beside English, in the build's order.
inline std::vector<std::string> translatedLanguages() {
    std::vector<std::string> languages;
    for (const QString& code : QStringLiteral(ORVALIN_LANGUAGES).split(QLatin1Char(',')))
        languages.push_back(code.toStdString());
    return languages;
}

// English first, then the others.
inline std::vector<std::string> allLanguages() {
    std::vector<std::string> languages{"en"};
    for (const std::string& code : translatedLanguages())
        languages.push_back(code);
    return languages;
}

// The texts a language writes exactly as English does: those its catalogue translates into the
// same words (a planet, a metal, a label), and the month names its locale spells the English way.
// Each is the translator's choice, so a text that reads the same and is not among them bypassed
// the catalogue. Blanks at either end do not count.
inline QSet<QString> keptAsEnglish(const std::string& language) {
    QSet<QString> kept;
    QFile file(QStringLiteral(ORVALIN_SOURCE_DIR "/translations/kestra-orvalin_%1.ts")
                   .arg(QString::fromStdString(language)));
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader catalogue(&file);
        QString source;
        while (!catalogue.atEnd()) {
            if (catalogue.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (catalogue.name() == QLatin1String("source")) {
                source = catalogue.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (catalogue.name() == QLatin1String("translation")) {
                const QString translation =
                    catalogue.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!translation.isEmpty() && translation == source)
                    kept.insert(source.trimmed());
            }
        }
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale locale(QString::fromStdString(language));
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
        if (name == english.standaloneMonthName(month, QLocale::LongFormat))
            kept.insert(name);
    }
    return kept;
}

} // namespace testsupport
