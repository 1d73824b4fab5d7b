#pragma once

#include <QString>

#include <array>

namespace orv {

// One row of the correspondence table: everything a reading shows for one sun sign, in the
// order Generate puts it on screen. Texts are plain ASCII; rows that share a planet share the
// very same strings, not copies.
struct SignProfile {
    const char* CorrespondingRuneStone;
    const char* Keywords;
    const char* AlternativeNames;
    const char* AboutYourRuneStone;
    const char* FavorableColor;
    const char* NordicGod;
    int StonePicture; // 1-based, IMGStoneList
    const char* TarotCard;
    const char* AboutYourTarotCard;
    int TarotCardPicture; // 1-based, IMGTarotCard
    const char* FavorablePlanet;
    const char* StoneWithPlanet;
    int StoneWithPlanetPicture; // 1-based, IMGStoneListWithPlanet
    const char* AlternativeNamesWithPlanet;
    const char* KeywordsWithPlanet;
    const char* AboutYourRuneStoneWithPlanet;
    const char* GodWithPlanet;
    const char* ColorWithPlanet;
    const char* TarotCardWithPlanet;
    const char* AboutYourTarotCardWithPlanet;
    int TarotCardWithPlanetPicture; // 1-based, IMGTarotCard
};

// The twelve rows in sign order, Aries first.
const std::array<SignProfile, 12>& signProfiles();

// The row of a sign, by exact, case-sensitive name; nullptr when the name is no sign.
const SignProfile* profileForSign(const QString& signName);

// The English text of a field, as the table holds it.
inline QString text(const char* field) {
    return QString::fromLatin1(field);
}

// A text field of a row as the reader sees it: translated by the installed translators, the
// English when none has it. Names of runes come back as they are.
QString shownText(const SignProfile& profile, const char* SignProfile::*field);

} // namespace orv
