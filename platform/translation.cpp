#include "platform/translation.h"

#include "engine/birthdetails.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace orv {
namespace {

// Where the build puts the program's compiled catalogues, named <catalogue>_<language>.qm.
const QString kCatalogueFolder = QStringLiteral(":/i18n");

struct Installed {
    QString language; // empty for English
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// Qt turns every window to the direction the installed catalogues give here.
//: "LTR" for a language written from left to right, "RTL" for one written from right to left
//: (Arabic, Hebrew): every window then turns to match.
[[maybe_unused]] constexpr char kLayoutDirection[] =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

Installed& installed() {
    static Installed state;
    return state;
}

void removeInstalled() {
    for (const auto& translator : installed().translators)
        QCoreApplication::removeTranslator(translator.get());
    installed().translators.clear();
    installed().language.clear();
    installed().locale = QLocale(QLocale::English, QLocale::UnitedStates);
}

bool install(const QString& path) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().translators.push_back(std::move(translator));
    return true;
}

} // namespace

QString installTranslations(const QStringList& languages) {
    removeInstalled();
    for (const QString& name : languages) {
        const QLocale locale(name);
        // The program is written in English: wanting it first means wanting no catalogue.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        const QString code = QLocale::languageToCode(locale.language());
        const QStringList catalogues =
            QDir(kCatalogueFolder)
                .entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files, QDir::Name);
        bool any = false;
        for (const QString& file : catalogues)
            any = install(kCatalogueFolder + QLatin1Char('/') + file) || any;
        if (!any)
            continue;
        // Qt's own texts (standard buttons, the file and print dialogs) in the same language;
        // where the system has no catalogue for them they stay English.
        install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                QStringLiteral("/qtbase_%1.qm").arg(code));
        installed().language = code;
        // The desktop's own variant of the language where it names one (ar-MA writes Western
        // digits, ar-SY the Levant's month names), else the language's usual one.
        installed().locale = locale;
        return code;
    }
    return {};
}

QStringList desktopLanguages() {
    return QLocale::system().uiLanguages();
}

QLocale shownLocale() {
    return installed().locale;
}

QString shownMonthName(int month) {
    if (installed().language.isEmpty())
        return monthEntries().value(month);
    return shownLocale().standaloneMonthName(month + 1, QLocale::LongFormat);
}

QString shownNumber(const QString& digits) {
    if (installed().language.isEmpty())
        return digits;
    bool number = false;
    const int value = digits.toInt(&number);
    if (!number)
        return digits;
    QLocale locale = shownLocale();
    // A year is written whole, never "1.980".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

} // namespace orv
