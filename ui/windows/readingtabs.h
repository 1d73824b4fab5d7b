#pragma once

#include "engine/picturetables.h"
#include "engine/signprofile.h"

#include <QtGlobal>

#include <array>
#include <span>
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

// One of the 21 values a reading shows: where the reading window puts it on its tab, which
// part of the sign's profile fills it, and under which label the report copies it.
struct ReadingField {
    const char* control;          // the control's name on the reading window
    int left, top, width, height; // twips; a value sized to its text has no width or height
    FieldLook look;
    // The text shown; for a picture, the name of what it shows (for screen readers).
    const char* SignProfile::*text;
    int SignProfile::*picture; // 1-based index into `list`; pictures only
    ImageList list;
    const char* spokenAs;    // what a screen reader says before the value
    const char* reportLabel; // nullptr: not in the report (the pictures); English joins it to
                             // the value with " :-"
};

// A fixed caption of a tab: a title over one half, or the heading before a value. A heading
// with a page opens that page when clicked.
struct ReadingCaption {
    const char* name;
    const char* text;
    int left, top;
    bool title;
    const char* page = nullptr;
};

// One tab of the reading window, with all it holds.
struct ReadingTab {
    const char* title; // on the tab, and over the tab's section of the report
    const char* frame; // the panel the tab's captions and values sit on
    std::span<const ReadingCaption> captions;
    std::span<const ReadingField> fields; // in report order
};

inline constexpr int kReadingTabCount = 2;
inline constexpr int kReadingFieldCount = 21;

// The translation context of the fields' spoken names.
inline constexpr char kReadingFieldsContext[] = "orv::ReadingFields";
// The translation context of the report's labels: the words alone, each language joining label
// and value with its own punctuation.
inline constexpr char kReportLabelsContext[] = "orv::ReportLabels";

namespace detail {

using P = SignProfile;
inline constexpr auto kStones = ImageList::IMGStoneList;

constexpr ReadingField text(const char* control, int left, int top, FieldLook look,
                            const char* P::*member, const char* spokenAs, const char* label,
                            int width = 0, int height = 0) {
    return {control, left, top, width, height, look, member, nullptr, kStones, spokenAs, label};
}

constexpr ReadingField picture(const char* control, int left, int top, int width, int height,
                               int P::*index, ImageList list, const char* P::*shows,
                               const char* spokenAs) {
    return {control, left,  top,  width,    height, FieldLook::Picture,
            shows,   index, list, spokenAs, nullptr};
}

inline constexpr auto kName = FieldLook::NameValue;
inline constexpr auto kValue = FieldLook::Value;
inline constexpr auto kBoxed = FieldLook::BoxedValue;
inline constexpr auto kParagraph = FieldLook::Paragraph;

inline constexpr ReadingCaption kSunSignCaptions[] = {
    {"Label13", QT_TRANSLATE_NOOP("frmDisplay", "Rune Stone Reading for Sun Sign"), 2640, 120,
     true},
    {"Label3", QT_TRANSLATE_NOOP("frmDisplay", "Corresponding Rune Stone"), 240, 480, false},
    {"Label16", QT_TRANSLATE_NOOP("frmDisplay", "Alternative Names"), 240, 870, false},
    {"Label5", QT_TRANSLATE_NOOP("frmDisplay", "Favorable Color"), 240, 1245, false},
    {"Label6", QT_TRANSLATE_NOOP("frmDisplay", "Nordic God"), 240, 1635, false},
    {"Label12", QT_TRANSLATE_NOOP("frmDisplay", "Keywords"), 240, 2010, false},
    {"Label17", QT_TRANSLATE_NOOP("frmDisplay", "Tarot Card Reading for Sun Sign"), 2640, 3960,
     true},
    {"Label15", QT_TRANSLATE_NOOP("frmDisplay", "Corresponding Tarot Card"), 240, 4320, false},
    {"Label2", QT_TRANSLATE_NOOP("frmDisplay", "About Your Tarot Card"), 240, 4680, false},
};

inline constexpr ReadingField kSunSignFields[] = {
    text("lblCorrespondingRuneStone", 3240, 480, kName, &P::CorrespondingRuneStone,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Corresponding rune stone"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Corresponding Rune Stone")),
    text("lblAlternativeName", 3240, 870, kValue, &P::AlternativeNames,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Alternative names"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Alternative Name")),
    text("lblFavorableColor", 3240, 1245, kValue, &P::FavorableColor,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Favorable color"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Favorable Color")),
    text("lblNordicGod", 3240, 1635, kValue, &P::NordicGod,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Nordic god"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Nordic God")),
    // 60 twips taller than first drawn, down to the paragraph box: three lines of keywords fit.
    text("lblKeywards", 3240, 2040, kBoxed, &P::Keywords,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Keywords"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Key Wards"), 3345, 600),
    text("txtAboutYourRuneStone", 240, 2640, kParagraph, &P::AboutYourRuneStone,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "About your rune stone"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "About Your Rune Stone"), 6495, 1290),
    text("lblTarotCard", 3240, 4320, kName, &P::TarotCard,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Corresponding tarot card"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Corresponding Tarot Card")),
    text("lblAboutYourTarotCard", 240, 4920, kBoxed, &P::AboutYourTarotCard,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "About your tarot card"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "About Your Tarot Card"), 6555, 1275),
    picture("picStone", 7080, 200, 1695, 2265, &P::StonePicture, ImageList::IMGStoneList,
            &P::CorrespondingRuneStone, QT_TRANSLATE_NOOP("orv::ReadingFields", "Rune stone")),
    picture("picTarotCard", 6840, 2520, 2130, 3750, &P::TarotCardPicture, ImageList::IMGTarotCard,
            &P::TarotCard, QT_TRANSLATE_NOOP("orv::ReadingFields", "Tarot card")),
};

inline constexpr ReadingCaption kPlanetCaptions[] = {
    {"Label20", QT_TRANSLATE_NOOP("frmDisplay", "Rune Stone Reading for Favorable Planet"), 2040,
     120, true},
    {"Label7", QT_TRANSLATE_NOOP("frmDisplay", "Stone Associated With Planet"), 240, 420, false},
    {"Label8", QT_TRANSLATE_NOOP("frmDisplay", "God Associated With Planet"), 240, 776, false},
    {"Label9", QT_TRANSLATE_NOOP("frmDisplay", "Color Associated With Planet"), 240, 1132, false},
    {"Label4", QT_TRANSLATE_NOOP("frmDisplay", "Your Favorable Planet is"), 240, 1488, false},
    {"Label18", QT_TRANSLATE_NOOP("frmDisplay", "Alternative Names"), 240, 1845, false},
    {"Label22", QT_TRANSLATE_NOOP("frmDisplay", "Keywords"), 240, 2175, false},
    {"Label21", QT_TRANSLATE_NOOP("frmDisplay", "Tarot Card Reading for Favorable Planet"), 2160,
     3960, true},
    {"Label11", QT_TRANSLATE_NOOP("frmDisplay", "Corresponding Tarot Card"), 240, 4320, false},
    // This heading alone opens a page when clicked; it keeps the look of its neighbours.
    {"Label19", QT_TRANSLATE_NOOP("frmDisplay", "About Your Tarot Card"), 240, 4680, false,
     "co-brand"},
};

inline constexpr ReadingField kPlanetFields[] = {
    text("lblFavorablePlanet", 3240, 1488, kValue, &P::FavorablePlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Your favorable planet"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Your Favorable Planet is")),
    text("lblGodWithPlanet", 3240, 776, kValue, &P::GodWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "God associated with planet"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "God Associated With Planet")),
    text("lblColorWithPlanet", 3240, 1132, kValue, &P::ColorWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Color associated with planet"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Color Associated With Planet")),
    text("lblStoneWithPlanet", 3240, 420, kName, &P::StoneWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Stone associated with planet"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Stone Associated With Planet")),
    text("lblAlternativeNameWithPlanet", 3240, 1845, kValue, &P::AlternativeNamesWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Alternative names of the planet's stone"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Alternative Names")),
    text("lblKeywardsWithPlanet", 3240, 2160, kBoxed, &P::KeywordsWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Keywords of the planet's stone"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Keywords"), 3435, 420),
    text("txtAboutYourRuneStoneWithPlanet", 240, 2760, kParagraph, &P::AboutYourRuneStoneWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "About the planet's rune stone"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "About Your Rune Stone Associate With Planet"),
         6495, 1170),
    text("lblTarotCardWithPlant", 3240, 4320, kName, &P::TarotCardWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "Planet's corresponding tarot card"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "Corresponding Tarot Card")),
    text("lblAboutYourTarotCardWithPlanet", 240, 4920, kBoxed, &P::AboutYourTarotCardWithPlanet,
         QT_TRANSLATE_NOOP("orv::ReadingFields", "About the planet's tarot card"),
         QT_TRANSLATE_NOOP("orv::ReportLabels", "About Your Tarot Card"), 6555, 1275),
    picture("picStonewithplanet", 7080, 200, 1695, 2265, &P::StoneWithPlanetPicture,
            ImageList::IMGStoneListWithPlanet, &P::StoneWithPlanet,
            QT_TRANSLATE_NOOP("orv::ReadingFields", "Planet's rune stone")),
    picture("picTarotCardWithPlanet", 6840, 2520, 2130, 3750, &P::TarotCardWithPlanetPicture,
            ImageList::IMGTarotCard, &P::TarotCardWithPlanet,
            QT_TRANSLATE_NOOP("orv::ReadingFields", "Planet's tarot card")),
};

} // namespace detail

// The reading window's tabs in order: the sun sign's, then the favourable planet's. A value
// belongs to the tab it is listed under, so it cannot be put on a tab that does not exist.
inline constexpr std::array<ReadingTab, kReadingTabCount> kReadingTabs{{
    {QT_TRANSLATE_NOOP("frmDisplay", "Orvalin Reading for Sun Sign"), "Frame1",
     detail::kSunSignCaptions, detail::kSunSignFields},
    {QT_TRANSLATE_NOOP("frmDisplay", "Orvalin Reading for Favorable Planet"), "Frame4",
     detail::kPlanetCaptions, detail::kPlanetFields},
}};

// Every value, tab by tab, which is the report's order. A value's place here is its index,
// the one fieldIndex gives and the reading window keeps its controls by.
inline constexpr std::array<ReadingField, kReadingFieldCount> kReadingFields = [] {
    std::array<ReadingField, kReadingFieldCount> all{};
    std::size_t next = 0;
    for (const ReadingTab& tab : kReadingTabs) {
        for (const ReadingField& field : tab.fields)
            all.at(next++) = field; // one value too many does not compile
    }
    if (next != all.size())
        throw "a value is missing from the tabs";
    return all;
}();

// Where a tab's values start in kReadingFields.
constexpr int firstFieldOf(int tab) {
    int first = 0;
    for (int t = 0; t < tab; ++t)
        first += int(kReadingTabs.at(std::size_t(t)).fields.size());
    return first;
}

// The place of a control in kReadingFields, always worked out while compiling: a name that is
// not in the table does not compile.
consteval int fieldIndex(std::string_view control) {
    for (int i = 0; i < kReadingFieldCount; ++i) {
        if (control == kReadingFields[std::size_t(i)].control)
            return i;
    }
    throw "no such field";
}

} // namespace orv
