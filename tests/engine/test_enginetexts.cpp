#include "engine/birthdetails.h"
#include "engine/signprofile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include "support/languages.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

using Field = const char* SignProfile::*;

// Rune names and their alternative names: proper names, the same in every language.
const Field kNames[] = {&SignProfile::CorrespondingRuneStone, &SignProfile::AlternativeNames,
                        &SignProfile::StoneWithPlanet, &SignProfile::AlternativeNamesWithPlanet};
const Field kWords[] = {&SignProfile::Keywords,           &SignProfile::FavorableColor,
                        &SignProfile::TarotCard,          &SignProfile::FavorablePlanet,
                        &SignProfile::KeywordsWithPlanet, &SignProfile::ColorWithPlanet,
                        &SignProfile::TarotCardWithPlanet};
const Field kParagraphs[] = {&SignProfile::AboutYourRuneStone, &SignProfile::AboutYourTarotCard,
                             &SignProfile::AboutYourRuneStoneWithPlanet,
                             &SignProfile::AboutYourTarotCardWithPlanet};
const Field kGods[] = {&SignProfile::NordicGod, &SignProfile::GodWithPlanet};

// The kinds of being among the gods, English words rather than names.
const QStringList kGodKinds{QStringLiteral("Elves"), QStringLiteral("Dwarves"),
                            QStringLiteral("Rime Thurses"), QStringLiteral("Etins")};
// The Norse groups, which each language names in its own way (German Asen, French Vanes).
const QStringList kNorseGroups{QStringLiteral("Aesir"), QStringLiteral("Vanir"),
                               QStringLiteral("Valkyrjur"), QStringLiteral("Nornir")};

// The items of a list as a language writes it: a Latin or an Arabic comma, with or without a
// blank after it.
QStringList listItems(const QString& list) {
    static const QRegularExpression separator(QStringLiteral("[,\\x{060C}] ?"));
    return list.split(separator);
}

const SignProfile& row(const char* sign) {
    return *profileForSign(QString::fromLatin1(sign));
}

std::vector<Field> allTextFields() {
    std::vector<Field> all;
    for (const auto& group : {std::vector<Field>(std::begin(kNames), std::end(kNames)),
                              std::vector<Field>(std::begin(kWords), std::end(kWords)),
                              std::vector<Field>(std::begin(kParagraphs), std::end(kParagraphs)),
                              std::vector<Field>(std::begin(kGods), std::end(kGods))})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace

TEST(EngineTexts, WithoutTranslatorEveryTextIsTheEnglishByteForByte) {
    ASSERT_EQ(allTextFields().size(), 17u);
    for (const SignProfile& p : signProfiles()) {
        for (Field f : allTextFields())
            EXPECT_EQ(shownText(p, f), text(p.*f));
    }
    EXPECT_EQ(validateBirthDetails({}, QStringLiteral("1980"), 0, 0)->text, kEnterNameMessage);
    EXPECT_EQ(filterNameKey('1').refusal->text, kOnlyAlphabetMessage);
}

struct Language {
    std::string code;
    QSet<QString> sameAsEnglish; // words this language writes as English does
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << l.code;
}

class TranslatedEngine : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const QString file =
            QStringLiteral(":/kestra-orvalin_%1.qm").arg(QString::fromStdString(GetParam().code));
        ASSERT_TRUE(translator_.load(file)) << file.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    QTranslator translator_;
};

TEST_P(TranslatedEngine, NamesStayAndEveryOtherTextIsTranslated) {
    for (const SignProfile& p : signProfiles()) {
        for (Field f : kNames)
            EXPECT_EQ(shownText(p, f), text(p.*f));
        for (Field f : kWords) {
            const QString english = text(p.*f);
            if (!GetParam().sameAsEnglish.contains(english)) {
                EXPECT_NE(shownText(p, f), english);
            }
        }
        for (Field f : kParagraphs)
            EXPECT_NE(shownText(p, f), text(p.*f)) << p.*f;

        // The gods are as many in every language, each in the language's own form: the kinds
        // of being and the Norse groups (Aesir, Nornir) are put into its words.
        for (Field f : kGods) {
            const QStringList english = text(p.*f).split(QLatin1Char(','));
            const QStringList shown = listItems(shownText(p, f));
            ASSERT_EQ(shown.size(), english.size()) << p.*f;
            for (qsizetype i = 0; i < english.size(); ++i) {
                if (kGodKinds.contains(english[i]) || kNorseGroups.contains(english[i])) {
                    EXPECT_NE(shown[i], english[i]);
                }
                EXPECT_FALSE(shown[i].trimmed().isEmpty()) << p.*f;
            }
        }
    }
}

TEST_P(TranslatedEngine, ListsKeepTheirItemsAndSeparators) {
    for (const SignProfile& p : signProfiles()) {
        for (Field f : {&SignProfile::Keywords, &SignProfile::KeywordsWithPlanet}) {
            EXPECT_EQ(listItems(shownText(p, f)).size(),
                      text(p.*f).split(QStringLiteral(", ")).size())
                << p.*f;
        }
        // The English joins colours with a bare comma; a language writes its own list, with a
        // blank after each comma.
        for (Field f : {&SignProfile::FavorableColor, &SignProfile::ColorWithPlanet}) {
            const QString shown = shownText(p, f);
            EXPECT_EQ(listItems(shown).size(), text(p.*f).count(QLatin1Char(',')) + 1);
            EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[,\\x{060C}]\\S"))))
                << shown.toStdString();
        }
    }
}

TEST_P(TranslatedEngine, ParagraphsKeepTheirShapeAndRoughlyTheirLength) {
    const QString fehu = shownText(row("Aries"), &SignProfile::AboutYourRuneStone);
    const QStringList halves = fehu.split(QStringLiteral("\r\n"));
    ASSERT_EQ(halves.size(), 2);
    EXPECT_FALSE(halves[0].isEmpty() || halves[1].isEmpty());
    for (const SignProfile& p : signProfiles()) {
        for (Field f : kParagraphs) {
            const QString shown = shownText(p, f);
            if (shown != fehu) {
                EXPECT_FALSE(shown.contains(QLatin1Char('\r')) ||
                             shown.contains(QLatin1Char('\n')));
            }
            // The boxes are of fixed size: a much longer text would be cut off.
            EXPECT_LE(shown.size(), text(p.*f).size() * 115 / 100) << shown.toStdString();
        }
    }

    // Venus shows the Chariot text with its trailing blank, Mercury without.
    EXPECT_EQ(shownText(row("Taurus"), &SignProfile::AboutYourTarotCardWithPlanet),
              shownText(row("Gemini"), &SignProfile::AboutYourTarotCardWithPlanet) +
                  QLatin1Char(' '));
    // The English Emperor's two halves meet with no blank between them; a language writes the
    // blank its sentences take.
    const QString emperor = shownText(row("Aries"), &SignProfile::AboutYourTarotCardWithPlanet);
    EXPECT_EQ(emperor.count(QRegularExpression(QStringLiteral("[.!?]\\p{L}"))), 0)
        << emperor.toStdString();
}

TEST_P(TranslatedEngine, RefusalsSpeakTheLanguage) {
    const std::optional<Refusal> refusals[] = {
        filterNameKey('1').refusal,
        validateBirthDetails({}, QStringLiteral("1980"), 0, 0),
        validateBirthDetails(QStringLiteral("A"), QStringLiteral("1981"), 1, 28),
        validateBirthDetails(QStringLiteral("A"), QStringLiteral("1981"), 3, 30),
    };
    const QString english[] = {kOnlyAlphabetMessage, kEnterNameMessage, kFebruaryMessage,
                               kThirtyDayMessage};
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        ASSERT_TRUE(refusals[i].has_value()) << i;
        EXPECT_FALSE(refusals[i]->text.isEmpty());
        EXPECT_NE(refusals[i]->text, english[i]);
    }
}

// Each catalogue, with the words it writes as English does.
std::vector<Language> languages() {
    std::vector<Language> all;
    for (const std::string& code : testsupport::translatedLanguages())
        all.push_back({code, testsupport::keptAsEnglish(code)});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedEngine, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param.code; });
