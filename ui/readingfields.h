#pragma once

#include "engine/imagecatalog.h"
#include "engine/signprofile.h"

#include <array>
#include <string_view>

namespace orv {

// How a value control of the reading window looks.
enum class FieldLook {
    NameValue,  // the name of a stone or card: 9 pt bold blue, sized to its text
    Value,      // 8.25 pt bold dark green, sized to its text
    BoxedValue, // as Value, word-wrapped in its box and cut off at its edges
    Paragraph,  // a read-only paragraph box with a scroll bar
    Picture,    // a picture box that takes the size of its picture
};

// One of the 21 values a reading shows: where the reading window puts it, which part of the
// sign's profile fills it, and under which label the report copies it.
struct ReadingField {
    const char* control;          // the control's name on the reading window
    int tab;                      // 0: the sun sign, 1: the favourable planet
    int left, top, width, height; // twips; a value sized to its text has no width or height
    FieldLook look;
    // The text shown; for a picture, the name of what it shows (for screen readers).
    const char* SignProfile::*text;
    int SignProfile::*picture; // 1-based index into `list`; pictures only
    ImageList list;
    const char* spokenAs;    // what a screen reader says before the value
    const char* reportLabel; // nullptr: not in the report (the pictures)
};

inline constexpr int kReadingFieldCount = 21;

namespace detail {

using P = SignProfile;
inline constexpr auto kStones = ImageList::IMGStoneList;

constexpr ReadingField text(const char* control, int tab, int left, int top, FieldLook look,
                            const char* P::*member, const char* spokenAs, const char* label,
                            int width = 0, int height = 0) {
    return {control, tab,    left,    top,     width,    height,
            look,    member, nullptr, kStones, spokenAs, label};
}

constexpr ReadingField picture(const char* control, int tab, int left, int top, int width,
                               int height, int P::*index, ImageList list, const char* P::*shows,
                               const char* spokenAs) {
    return {control, tab,   left, top,      width,  height, FieldLook::Picture,
            shows,   index, list, spokenAs, nullptr};
}

inline constexpr auto kName = FieldLook::NameValue;
inline constexpr auto kValue = FieldLook::Value;
inline constexpr auto kBoxed = FieldLook::BoxedValue;
inline constexpr auto kParagraph = FieldLook::Paragraph;

// In report order: the sun sign's values, then the planet's.
inline constexpr std::array<ReadingField, kReadingFieldCount> kReadingFields{{
    // The sun sign.
    text("lblCorrespondingRuneStone", 0, 3240, 480, kName, &P::CorrespondingRuneStone,
         "Corresponding rune stone", "Corresponding Rune Stone :-"),
    text("lblAlternativeName", 0, 3240, 870, kValue, &P::AlternativeNames, "Alternative names",
         "Alternative Name :-"),
    text("lblFavorableColor", 0, 3240, 1245, kValue, &P::FavorableColor, "Favorable color",
         "Favorable Color :-"),
    text("lblNordicGod", 0, 3240, 1635, kValue, &P::NordicGod, "Nordic god", "Nordic God :-"),
    // 60 twips taller than first drawn, down to the paragraph box: three lines of keywords fit.
    text("lblKeywards", 0, 3240, 2040, kBoxed, &P::Keywords, "Keywords", "Key Wards :-", 3345, 600),
    text("txtAboutYourRuneStone", 0, 240, 2640, kParagraph, &P::AboutYourRuneStone,
         "About your rune stone", "About Your Rune Stone :-", 6495, 1290),
    text("lblTarotCard", 0, 3240, 4320, kName, &P::TarotCard, "Corresponding tarot card",
         "Corresponding Tarot Card :-"),
    text("lblAboutYourTarotCard", 0, 240, 4920, kBoxed, &P::AboutYourTarotCard,
         "About your tarot card", "About Your Tarot Card :-", 6555, 1275),
    picture("picStone", 0, 7080, 200, 1695, 2265, &P::StonePicture, ImageList::IMGStoneList,
            &P::CorrespondingRuneStone, "Rune stone"),
    picture("picTarotCard", 0, 6840, 2520, 2130, 3750, &P::TarotCardPicture,
            ImageList::IMGTarotCard, &P::TarotCard, "Tarot card"),
    // The favourable planet.
    text("lblFavorablePlanet", 1, 3240, 1488, kValue, &P::FavorablePlanet, "Your favorable planet",
         "Your Favorable Planet is :-"),
    text("lblGodWithPlanet", 1, 3240, 776, kValue, &P::GodWithPlanet, "God associated with planet",
         "God Associated With Planet :-"),
    text("lblColorWithPlanet", 1, 3240, 1132, kValue, &P::ColorWithPlanet,
         "Color associated with planet", "Color Associated With Planet :-"),
    text("lblStoneWithPlanet", 1, 3240, 420, kName, &P::StoneWithPlanet,
         "Stone associated with planet", "Stone Associated With Planet :-"),
    text("lblAlternativeNameWithPlanet", 1, 3240, 1845, kValue, &P::AlternativeNamesWithPlanet,
         "Alternative names of the planet's stone", "Alternative Names :-"),
    text("lblKeywardsWithPlanet", 1, 3240, 2160, kBoxed, &P::KeywordsWithPlanet,
         "Keywords of the planet's stone", "Keywords :-", 3435, 420),
    text("txtAboutYourRuneStoneWithPlanet", 1, 240, 2760, kParagraph,
         &P::AboutYourRuneStoneWithPlanet, "About the planet's rune stone",
         "About Your Rune Stone Associate With Planet :-", 6495, 1170),
    text("lblTarotCardWithPlant", 1, 3240, 4320, kName, &P::TarotCardWithPlanet,
         "Planet's corresponding tarot card", "Corresponding Tarot Card :-"),
    text("lblAboutYourTarotCardWithPlanet", 1, 240, 4920, kBoxed, &P::AboutYourTarotCardWithPlanet,
         "About the planet's tarot card", "About Your Tarot Card :-", 6555, 1275),
    picture("picStonewithplanet", 1, 7080, 200, 1695, 2265, &P::StoneWithPlanetPicture,
            ImageList::IMGStoneListWithPlanet, &P::StoneWithPlanet, "Planet's rune stone"),
    picture("picTarotCardWithPlanet", 1, 6840, 2520, 2130, 3750, &P::TarotCardWithPlanetPicture,
            ImageList::IMGTarotCard, &P::TarotCardWithPlanet, "Planet's tarot card"),
}};

} // namespace detail

using detail::kReadingFields;

// The place of a control in the table. Used in a constant expression, a name that is not in
// the table does not compile.
constexpr int fieldIndex(std::string_view control) {
    for (int i = 0; i < kReadingFieldCount; ++i) {
        if (control == kReadingFields[std::size_t(i)].control)
            return i;
    }
    throw "no such field";
}

} // namespace orv
