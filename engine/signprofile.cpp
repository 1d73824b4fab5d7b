#include "engine/signprofile.h"

#include "engine/paragraphs.h"
#include "engine/sunsign.h"

namespace orv {
namespace {

namespace p = paragraphs;

struct SignStone {
    const char* name;
    const char* alternativeNames;
    const char* keywords;
    const char* about;
    const char* color;
    const char* god;
    int picture;
};

struct Card {
    const char* name;
    const char* about;
    int picture;
};

struct PlanetStone {
    const char* name;
    const char* alternativeNames;
    const char* keywords;
    const char* god;
    int picture;
    const char* about;
};

// The planet side: each stone and card exists once, so rows that share them share strings.
constexpr PlanetStone kThurisaz{
    "Thurisaz",  "Thuith, Thorn, Thurs", "Protection, Action, Destruction, Willpower", "Thor", 6,
    p::kThurisaz};
constexpr PlanetStone kAnsuz{
    "Ansuz", "Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice", "Odin,Freya,Dwarves",
    1,       p::kAnsuz};
constexpr PlanetStone kIsa{
    "Isa", "Icz, Iss, Is", "Constraint, Massive Force, Gradual Integration, Delay", "Rime Thurses",
    2,     p::kIsa};
constexpr PlanetStone kJera{"Jera",
                            "Gaar, Ar, Ger, Jara",
                            "Cycles, Right Action, Completion, Fertility, Natural Law",
                            "Freyr,Sol",
                            3,
                            p::kJera};
constexpr PlanetStone kMannaz{
    "Mannaz",  "Manna, Madr, Mann, Madur", "Godhood, Humanity, Ancestors", "Heimdall,Odin", 4,
    p::kMannaz};
constexpr PlanetStone kPerthro{
    "Perthro", "Pertra, Peordh", "Birth, Wisdom, Kinship, Manifestation, Chance, Luck", "Nornir",
    5,         p::kPerthro};

constexpr Card kEmperor{"Emperor", p::kEmperor, 3};
constexpr Card kChariot{"Chariot", p::kChariot, 1};
constexpr Card kChariotVenus{"Chariot", p::kChariotVenus, 1};
constexpr Card kStar{"Star", p::kStar, 12};
constexpr Card kSun{"Sun", p::kSun, 14};
constexpr Card kMagician{"Magician", p::kMagician, 10};
constexpr Card kWheel{"Wheel Of Fortune", p::kWheelOfFortune, 16};

constexpr Card kLovers{"Lovers", p::kLovers, 9};

constexpr SignProfile row(const SignStone& s, const Card& card, const char* planet,
                          const PlanetStone& ps, const char* planetColor, const Card& pc) {
    return SignProfile{s.name,
                       s.keywords,
                       s.alternativeNames,
                       s.about,
                       s.color,
                       s.god,
                       s.picture,
                       card.name,
                       card.about,
                       card.picture,
                       planet,
                       ps.name,
                       ps.picture,
                       ps.alternativeNames,
                       ps.keywords,
                       ps.about,
                       ps.god,
                       planetColor,
                       pc.name,
                       pc.about,
                       pc.picture};
}

constexpr std::array<SignProfile, 12> kTable{{
    row({"Fehu", "Faihu, Foeh, Fe", "Wealth, Mobility, Fulfillment, Intuition", p::kFehu,
         "Light Red", "Aesir", 1},
        {"Tower", p::kTower, 15}, "Mars", kThurisaz, "Bright Red", kEmperor),
    row({"Uruz", "Uraz, Uros, Ur", "Beginnings, Spirituality, Opportunity, Harmony", p::kUruz,
         "Dark Green", "Vanir", 2},
        {"High Priestess", p::kHighPriestess, 7}, "Venus", kAnsuz, "Dark Blue,Light Red",
        kChariotVenus),
    row({"Ehwaz", "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol",
         "Duality, Movement, Partnership, Interaction, Harmony", p::kEhwaz, "White",
         "Freya,Freyr,Aclis", 3},
        kLovers, "Mercury", kAnsuz, "Dark Blue", kChariot),
    row({"Algiz", "Algis, Elhaz, Eolh, Elgr",
         "Spirit, Protection, Sanctuary, Refuge, Power, Divinity", p::kAlgiz, "Gold", "Valkyrjur",
         4},
        {"Moon", p::kMoon, 11}, "The Moon", kIsa, "Black", kStar),
    row({"Wunjo", "Uuinne, Vend, Wynn, Vin", "Joy, Pleasure, Hope, Fellowship", p::kWunjo, "Yellow",
         "Freyr,Elves", 5},
        {"Strength", p::kStrength, 13}, "The Sun", kJera, "Light Blue,White,Silver", kSun),
    row({"Berkano", "Berkana, Bercna, Bjarkan, Beroc",
         "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry",
         p::kBerkano, "Dark Green", "Frigg,Nerthus,Hel", 6},
        {"Empress", p::kEmpress, 4}, "Mercury", kAnsuz, "Dark Blue", kChariot),
    row({"Tiwaz", "Tys, Tyr, Tir, Tiw, Ty",
         "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty", p::kTiwaz,
         "Bright Red", "Tyr,Mani", 7},
        {"Justice", p::kJustice, 8}, "Venus", kAnsuz, "Dark Blue,Light Red", kChariotVenus),
    row({"Eihwaz", "Ezck, Yr, Eo", "Communication, Death, Regeneration, Knowledge, Dreaming",
         p::kEihwaz, "Dark Blue", "Idhunna,Ullr", 8},
        {"Hanged Man", p::kHangedMan, 5}, "Pluto and Mars", kThurisaz, "Bright Red", kEmperor),
    row({"Raidho", "Raidha, Rad, Raid", "Rhythm, Movement, Travel, Spiritual", p::kRaidho,
         "Bright Red", "Forseti", 9},
        {"Hierophant", p::kHierophant, 6}, "Jupiter", kMannaz, "Deep Red", kMagician),
    row({"Nauthiz", "Noicz, Naud, Naudr, Nied", "Need, Help, Resistance, Love", p::kNauthiz,
         "Black", "Nornir,Etins", 10},
        {"Devil", p::kDevil, 2}, "Saturn", kPerthro, "Black", kWheel),
    row({"Hagalaz", "Haal, Hagall, Hagl", "Transformation, Change, Evolution, Protection",
         p::kHagalaz, "Light Blue", "Ymir", 11},
        {"World", p::kWorld, 17}, "Uranus and Saturn", kPerthro, "Black", kWheel),
    row({"Gebo", "Geuua, Gipt, Giof, Geofu, Gjof", "Gift, Exchange, Interaction, Balance", p::kGebo,
         "Deep Blue", "Odin,Freya", 12},
        kLovers, "Neptune and Jupiter", kMannaz, "Deep Red", kMagician),
}};

} // namespace

const std::array<SignProfile, 12>& signProfiles() {
    return kTable;
}

const SignProfile* profileForSign(const QString& signName) {
    const QStringList& names = sunSignNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == signName)
            return &kTable[std::size_t(i)];
    }
    return nullptr;
}

} // namespace orv
