/*
 * Checks the table of sign profiles. It covers lookup by exact sign name, the spelling and byte
 * length of the short texts, and the picture numbers of cards and stones. It also checks which
 * rows point at the very same strings, and the length, line breaks and sentences of the
 * paragraphs. Many checks compare const char* values, so they test shared storage, not equal
 * contents, while std::string map keys and QString conversions compare contents.
 */
#include "engine/signprofile.h"
#include "engine/sunsign.h"

#include <QRegularExpression>
#include <QSet>

#include "support/printers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace orv;

namespace {

// Looks a sign up by its exact English name; the EXPECT reports which name found no row.
const SignProfile& row(const char* sign) {
    const SignProfile* p = profileForSign(QString::fromLatin1(sign));
    EXPECT_NE(p, nullptr) << sign;
    return *p;
}

// Fields 12 to 21, the planet's stone and card; compared by address, since shared rows must
// share the very same strings.
void expectSamePlanetSide(const SignProfile& a, const SignProfile& b) {
    EXPECT_EQ(a.StoneWithPlanet, b.StoneWithPlanet);
    // The picture fields are ints, so these comparisons are by value, unlike the string fields.
    EXPECT_EQ(a.StoneWithPlanetPicture, b.StoneWithPlanetPicture);
    EXPECT_EQ(a.AlternativeNamesWithPlanet, b.AlternativeNamesWithPlanet);
    EXPECT_EQ(a.KeywordsWithPlanet, b.KeywordsWithPlanet);
    EXPECT_EQ(a.AboutYourRuneStoneWithPlanet, b.AboutYourRuneStoneWithPlanet);
    EXPECT_EQ(a.GodWithPlanet, b.GodWithPlanet);
    EXPECT_EQ(a.ColorWithPlanet, b.ColorWithPlanet);
    EXPECT_EQ(a.TarotCardWithPlanet, b.TarotCardWithPlanet);
    EXPECT_EQ(a.AboutYourTarotCardWithPlanet, b.AboutYourTarotCardWithPlanet);
    EXPECT_EQ(a.TarotCardWithPlanetPicture, b.TarotCardWithPlanetPicture);
}

// strlen counts bytes, so every length limit and target below is in bytes.
int length(const char* s) {
    return int(std::strlen(s));
}

} // namespace

// Row i belongs to sign i of sunSignNames, and its stone picture is i + 1, so the sign at position
// 0 has picture 1. Lookup is exact: a lower-case name, a trailing blank and a null string all find
// nothing.
TEST(SignProfiles, OneRowPerSignFoundByExactName) {
    for (int i = 0; i < 12; ++i) {
        const SignProfile* p = profileForSign(sunSignNames()[i]);
        ASSERT_EQ(p, &signProfiles()[std::size_t(i)]);
        EXPECT_EQ(p->StonePicture, i + 1);
    }
    EXPECT_EQ(profileForSign(QStringLiteral("aries")), nullptr);
    EXPECT_EQ(profileForSign(QStringLiteral("Aries ")), nullptr);
    EXPECT_EQ(profileForSign(QString()), nullptr);
}

// Colours and gods are joined by a bare comma, while alternative names and keywords use a comma
// and a blank. Every short text of every row must be non-null and from 3 to 81 bytes long.
TEST(SignProfiles, ShortTextsAreSpelledAsReadersKnowThem) {
    EXPECT_STREQ(row("Gemini").GodWithPlanet, "Odin,Freya,Dwarves");
    EXPECT_STREQ(row("Capricorn").TarotCardWithPlanet, "Wheel Of Fortune");
    EXPECT_STREQ(row("Taurus").ColorWithPlanet, "Dark Blue,Light Red");
    EXPECT_STREQ(row("Leo").ColorWithPlanet, "Light Blue,White,Silver");
    EXPECT_STREQ(row("Gemini").AlternativeNames, "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol");
    EXPECT_STREQ(row("Libra").Keywords,
                 "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty");
    EXPECT_STREQ(row("Scorpio").FavorablePlanet, "Pluto and Mars");
    EXPECT_STREQ(row("Cancer").FavorablePlanet, "The Moon");
    for (const SignProfile& p : signProfiles()) {
        for (const char* s : {p.CorrespondingRuneStone, p.Keywords, p.AlternativeNames,
                              p.FavorableColor, p.NordicGod, p.TarotCard, p.FavorablePlanet,
                              p.StoneWithPlanet, p.AlternativeNamesWithPlanet, p.KeywordsWithPlanet,
                              p.GodWithPlanet, p.ColorWithPlanet, p.TarotCardWithPlanet}) {
            ASSERT_NE(s, nullptr);
            EXPECT_GE(length(s), 3) << s;
            EXPECT_LE(length(s), 81) << s;
        }
    }
}

// The 11 sign cards and 6 planet cards must be disjoint. Their pictures must be 17 distinct
// numbers running from 1 to 17, which covers every number in that range once.
TEST(SignProfiles, SeventeenCardsCoverTheSeventeenPicturesOneToOne) {
    std::map<std::string, int> pictureOfCard;
    QSet<QString> signCards, planetCards;
    for (const SignProfile& p : signProfiles()) {
        for (auto [card, picture] :
             {std::pair{p.TarotCard, p.TarotCardPicture},
              std::pair{p.TarotCardWithPlanet, p.TarotCardWithPlanetPicture}}) {
            // emplace leaves an existing key untouched, so it->second holds the picture first seen
            // for this card, and a different picture for the same card fails.
            auto [it, inserted] = pictureOfCard.emplace(card, picture);
            EXPECT_EQ(it->second, picture) << card;
        }
        signCards.insert(text(p.TarotCard));
        planetCards.insert(text(p.TarotCardWithPlanet));
    }
    EXPECT_EQ(signCards.size(), 11);
    EXPECT_EQ(planetCards.size(), 6);
    EXPECT_FALSE(signCards.intersects(planetCards));
    QSet<int> pictures;
    for (const auto& [card, picture] : pictureOfCard)
        pictures.insert(picture);
    EXPECT_EQ(pictures.size(), 17);
    EXPECT_EQ(*std::min_element(pictures.begin(), pictures.end()), 1);
    EXPECT_EQ(*std::max_element(pictures.begin(), pictures.end()), 17);
}

// Keyed by the stone's text, each stone keeps one picture, and the six distinct stones use exactly
// pictures 1 to 6.
TEST(SignProfiles, AllSixPlanetStonesAreUsedEachWithOnePicture) {
    std::map<std::string, int> pictureOfStone;
    for (const SignProfile& p : signProfiles()) {
        auto [it, inserted] = pictureOfStone.emplace(p.StoneWithPlanet, p.StoneWithPlanetPicture);
        EXPECT_EQ(it->second, p.StoneWithPlanetPicture);
    }
    ASSERT_EQ(pictureOfStone.size(), 6u);
    QSet<int> pictures;
    for (const auto& [stone, picture] : pictureOfStone)
        pictures.insert(picture);
    EXPECT_EQ(pictures, (QSet<int>{1, 2, 3, 4, 5, 6}));
}

// Each pair shares its whole planet side by pointer. FavorablePlanet is checked for shared storage
// only in the Venus and Mercury pairs.
TEST(SignProfiles, RowsThatSharePlanetsShareTheirStrings) {
    expectSamePlanetSide(row("Aries"), row("Scorpio"));
    expectSamePlanetSide(row("Sagittarius"), row("Pisces"));
    expectSamePlanetSide(row("Capricorn"), row("Aquarius"));
    expectSamePlanetSide(row("Taurus"), row("Libra"));
    expectSamePlanetSide(row("Gemini"), row("Virgo"));
    EXPECT_EQ(row("Taurus").FavorablePlanet, row("Libra").FavorablePlanet);
    EXPECT_EQ(row("Gemini").FavorablePlanet, row("Virgo").FavorablePlanet);

    // Venus and Mercury: the same stone and card, but their own planet, colour and paragraph.
    const SignProfile& venus = row("Taurus");
    // The Venus card paragraph equals Mercury's plus one trailing blank, so the two are separate
    // strings with one card picture between them.
    const SignProfile& mercury = row("Gemini");
    EXPECT_EQ(venus.StoneWithPlanet, mercury.StoneWithPlanet);
    EXPECT_EQ(venus.AboutYourRuneStoneWithPlanet, mercury.AboutYourRuneStoneWithPlanet);
    EXPECT_EQ(venus.GodWithPlanet, mercury.GodWithPlanet);
    EXPECT_EQ(venus.TarotCardWithPlanetPicture, mercury.TarotCardWithPlanetPicture);
    EXPECT_STRNE(venus.ColorWithPlanet, mercury.ColorWithPlanet);
    EXPECT_EQ(text(venus.AboutYourTarotCardWithPlanet),
              text(mercury.AboutYourTarotCardWithPlanet) + QLatin1Char(' '));

    // Gemini and Pisces share their sign card, picture and paragraph.
    EXPECT_EQ(row("Gemini").TarotCard, row("Pisces").TarotCard);
    // The paragraph and card are shared by pointer, but the rune stone differs in content.
    EXPECT_EQ(row("Gemini").AboutYourTarotCard, row("Pisces").AboutYourTarotCard);
    EXPECT_EQ(row("Gemini").TarotCardPicture, row("Pisces").TarotCardPicture);
    EXPECT_STRNE(row("Gemini").CorrespondingRuneStone, row("Pisces").CorrespondingRuneStone);
}

// Target byte lengths of one sign's four paragraphs: rune, card, planet rune and planet card.
struct ParagraphLength {
    const char* sign;
    int rune, card, planetRune, planetCard;
};

TEST(SignProfiles, ParagraphsAreAboutTheirIntendedLength) {
    const ParagraphLength targets[] = {
        {"Aries", 596, 209, 662, 298},       {"Taurus", 490, 227, 399, 244},
        {"Gemini", 233, 261, 399, 243},      {"Cancer", 299, 255, 441, 260},
        {"Leo", 318, 308, 315, 219},         {"Virgo", 276, 242, 399, 243},
        {"Libra", 325, 228, 399, 244},       {"Scorpio", 343, 260, 662, 298},
        {"Sagittarius", 438, 204, 306, 253}, {"Capricorn", 279, 247, 368, 196},
        {"Aquarius", 452, 272, 368, 196},    {"Pisces", 424, 261, 306, 253}};
    // Accepts within about ten percent under integer division: a target of 596 allows 536 to 655
    // bytes.
    const auto near = [](const char* paragraph, int target) {
        const int n = length(paragraph);
        return n >= target * 9 / 10 && n <= target * 11 / 10;
    };
    for (const ParagraphLength& t : targets) {
        const SignProfile& p = row(t.sign);
        EXPECT_TRUE(near(p.AboutYourRuneStone, t.rune)) << t.sign;
        EXPECT_TRUE(near(p.AboutYourTarotCard, t.card)) << t.sign;
        EXPECT_TRUE(near(p.AboutYourRuneStoneWithPlanet, t.planetRune)) << t.sign;
        EXPECT_TRUE(near(p.AboutYourTarotCardWithPlanet, t.planetCard)) << t.sign;
    }
}

// The first rune paragraph must hold exactly one CRLF, with halves near 469 and 125 characters.
// Every other paragraph must hold no CR or LF. The skip is by pointer, so any row sharing that
// paragraph is skipped too.
TEST(SignProfiles, OnlyFehuBreaksItsLine) {
    const QString fehu = text(row("Aries").AboutYourRuneStone);
    const QStringList halves = fehu.split(QStringLiteral("\r\n"));
    ASSERT_EQ(halves.size(), 2);
    EXPECT_NEAR(halves[0].size(), 469, 47);
    EXPECT_NEAR(halves[1].size(), 125, 13);
    EXPECT_FALSE(halves[0].contains(QLatin1Char('\n')) || halves[1].contains(QLatin1Char('\r')));

    for (const SignProfile& p : signProfiles()) {
        for (const char* s : {p.AboutYourTarotCard, p.AboutYourRuneStoneWithPlanet,
                              p.AboutYourTarotCardWithPlanet}) {
            EXPECT_EQ(std::strpbrk(s, "\r\n"), nullptr) << s;
        }
        if (p.AboutYourRuneStone != row("Aries").AboutYourRuneStone) {
            EXPECT_EQ(std::strpbrk(p.AboutYourRuneStone, "\r\n"), nullptr);
        }
    }
}

// Exactly one sentence mark is followed directly by a capital letter: the point where the two
// texts meet.
TEST(SignProfiles, EmperorJoinsItsTwoTextsWithNothingBetween) {
    const QString emperor = text(row("Aries").AboutYourTarotCardWithPlanet);
    EXPECT_EQ(emperor.count(QRegularExpression(QStringLiteral("[.!?][A-Z]"))), 1)
        << emperor.toStdString();
}

// Paragraphs are gathered by pointer, so a paragraph shared by several rows counts once. Rows
// pointing at the Venus copy of the Chariot are left out because it differs from Mercury's only by
// a trailing blank, which leaves 35 distinct paragraphs.
TEST(SignProfiles, NoSentenceIsRepeatedAcrossParagraphs) {
    QSet<const char*> paragraphs;
    for (const SignProfile& p : signProfiles()) {
        paragraphs << p.AboutYourRuneStone << p.AboutYourTarotCard
                   << p.AboutYourRuneStoneWithPlanet;
        if (p.AboutYourTarotCardWithPlanet != row("Taurus").AboutYourTarotCardWithPlanet)
            paragraphs << p.AboutYourTarotCardWithPlanet; // the Venus copy of the Chariot
    }
    EXPECT_EQ(paragraphs.size(), 35);
    QMap<QString, const char*> seen;
    // The split falls after each '.', '!' or '?' and swallows the whitespace that follows, and the
    // lookbehind keeps the mark on its sentence. Sentences shorter than 20 characters are skipped.
    // A sentence repeated within one paragraph passes, since seen already maps it to that same
    // pointer.
    const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s*"));
    for (const char* paragraph : paragraphs) {
        for (const QString& sentence : text(paragraph).split(sentenceEnd, Qt::SkipEmptyParts)) {
            if (sentence.size() < 20)
                continue;
            EXPECT_FALSE(seen.contains(sentence) && seen[sentence] != paragraph)
                << sentence.toStdString();
            seen.insert(sentence, paragraph);
        }
    }
}
