/*
 * Fills the reading window from one SignProfile by walking kFields in order, each entry naming a
 * control and pointers to members of the profile. A text field's string goes through orv::text to
 * setFieldText. A picture field's index is looked up in its image list by orv::picture, and only
 * an image that is found is passed on, together with the text that names it.
 */
#include "ui/readingfill.h"

#include "engine/imagecatalog.h"
#include "engine/signprofile.h"
#include "ui/frmdisplay.h"

#include <array>

namespace orv {
namespace {

using Text = const char* SignProfile::*;
using Index = int SignProfile::*;

// One value control of the reading window and the part of the row it shows. A picture field
// also names the stone or card it shows, for screen readers.
struct Field {
    const char* control;
    Text text = nullptr;
    // Null marks a text field, and the loop branches on exactly that. For text fields, list stays
    // at its default and is never read.
    Index picture = nullptr;
    ImageList list = ImageList::IMGStoneList;
};

constexpr Field text(const char* control, Text member) {
    return {control, member, nullptr, ImageList::IMGStoneList};
}

// The shown text is stored in the text slot, so a picture field reuses it as its accessible name
// rather than showing it as text.
constexpr Field picture(const char* control, Index member, ImageList list, Text shows) {
    return {control, shows, member, list};
}

constexpr std::array<Field, 21> kFields{{
    text("lblCorrespondingRuneStone", &SignProfile::CorrespondingRuneStone),
    text("lblKeywards", &SignProfile::Keywords),
    text("lblAlternativeName", &SignProfile::AlternativeNames),
    text("txtAboutYourRuneStone", &SignProfile::AboutYourRuneStone),
    text("lblFavorableColor", &SignProfile::FavorableColor),
    text("lblNordicGod", &SignProfile::NordicGod),
    picture("picStone", &SignProfile::StonePicture, ImageList::IMGStoneList,
            &SignProfile::CorrespondingRuneStone),
    text("lblTarotCard", &SignProfile::TarotCard),
    text("lblAboutYourTarotCard", &SignProfile::AboutYourTarotCard),
    picture("picTarotCard", &SignProfile::TarotCardPicture, ImageList::IMGTarotCard,
            &SignProfile::TarotCard),
    text("lblFavorablePlanet", &SignProfile::FavorablePlanet),
    text("lblStoneWithPlanet", &SignProfile::StoneWithPlanet),
    picture("picStonewithplanet", &SignProfile::StoneWithPlanetPicture,
            ImageList::IMGStoneListWithPlanet, &SignProfile::StoneWithPlanet),
    text("lblAlternativeNameWithPlanet", &SignProfile::AlternativeNamesWithPlanet),
    text("lblKeywardsWithPlanet", &SignProfile::KeywordsWithPlanet),
    text("txtAboutYourRuneStoneWithPlanet", &SignProfile::AboutYourRuneStoneWithPlanet),
    text("lblGodWithPlanet", &SignProfile::GodWithPlanet),
    text("lblColorWithPlanet", &SignProfile::ColorWithPlanet),
    text("lblTarotCardWithPlant", &SignProfile::TarotCardWithPlanet),
    text("lblAboutYourTarotCardWithPlanet", &SignProfile::AboutYourTarotCardWithPlanet),
    picture("picTarotCardWithPlanet", &SignProfile::TarotCardWithPlanetPicture,
            ImageList::IMGTarotCard, &SignProfile::TarotCardWithPlanet),
}};

} // namespace

void fillReadingWindow(frmDisplay& window, const SignProfile& profile) {
    for (const Field& field : kFields) {
        // Every control name in the table is plain ASCII, so Latin-1 decoding gives the same
        // string.
        const QString control = QString::fromLatin1(field.control);
        // Every entry, of either kind, sets field.text, so both branches can read
        // profile.*field.text.
        if (!field.picture) {
            window.setFieldText(control, orv::text(profile.*field.text));
        } else if (const auto image = orv::picture(field.list, profile.*field.picture)) {
            window.setFieldPicture(control, *image, orv::text(profile.*field.text));
        }
    }
}

} // namespace orv
