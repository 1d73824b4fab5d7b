#include "engine/signprofile.h"

#include "engine/paragraphs.h"
#include "engine/sunsign.h"

#include <QCoreApplication>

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

// The words a reading shows, marked for the catalogues, one context per kind so translators
// see what each word is. Names of runes are proper names and stay as they are. The god fields
// are translated whole: each language has its own forms of the Norse names (German Asen for
// Aesir, Spanish Odín) and its own way of joining a list.

constexpr const char* kLightRed = QT_TRANSLATE_NOOP("orv::Colours", "Light Red");
constexpr const char* kBrightRed = QT_TRANSLATE_NOOP("orv::Colours", "Bright Red");
constexpr const char* kDeepRed = QT_TRANSLATE_NOOP("orv::Colours", "Deep Red");
constexpr const char* kDarkGreen = QT_TRANSLATE_NOOP("orv::Colours", "Dark Green");
constexpr const char* kDarkBlue = QT_TRANSLATE_NOOP("orv::Colours", "Dark Blue");
constexpr const char* kLightBlue = QT_TRANSLATE_NOOP("orv::Colours", "Light Blue");
constexpr const char* kDeepBlue = QT_TRANSLATE_NOOP("orv::Colours", "Deep Blue");
constexpr const char* kWhite = QT_TRANSLATE_NOOP("orv::Colours", "White");
constexpr const char* kGold = QT_TRANSLATE_NOOP("orv::Colours", "Gold");
constexpr const char* kYellow = QT_TRANSLATE_NOOP("orv::Colours", "Yellow");
constexpr const char* kBlack = QT_TRANSLATE_NOOP("orv::Colours", "Black");
//: Two colours joined by a bare comma, as the English writes them; join them as your
//: language writes a list.
constexpr const char* kVenusColours = QT_TRANSLATE_NOOP("orv::Colours", "Dark Blue,Light Red");
//: Three colours joined by bare commas, as the English writes them.
constexpr const char* kSunColours = QT_TRANSLATE_NOOP("orv::Colours", "Light Blue,White,Silver");

constexpr const char* kMars = QT_TRANSLATE_NOOP("orv::Planets", "Mars");
constexpr const char* kVenus = QT_TRANSLATE_NOOP("orv::Planets", "Venus");
constexpr const char* kMercury = QT_TRANSLATE_NOOP("orv::Planets", "Mercury");
constexpr const char* kTheMoon = QT_TRANSLATE_NOOP("orv::Planets", "The Moon");
constexpr const char* kTheSun = QT_TRANSLATE_NOOP("orv::Planets", "The Sun");
constexpr const char* kPlutoAndMars = QT_TRANSLATE_NOOP("orv::Planets", "Pluto and Mars");
constexpr const char* kJupiter = QT_TRANSLATE_NOOP("orv::Planets", "Jupiter");
constexpr const char* kSaturn = QT_TRANSLATE_NOOP("orv::Planets", "Saturn");
constexpr const char* kUranusAndSaturn = QT_TRANSLATE_NOOP("orv::Planets", "Uranus and Saturn");
constexpr const char* kNeptuneAndJupiter = QT_TRANSLATE_NOOP("orv::Planets", "Neptune and Jupiter");

// The sign side: one stone per sign.
constexpr SignStone kFehu{
    "Fehu", "Faihu, Foeh, Fe",
    QT_TRANSLATE_NOOP("orv::Keywords", "Wealth, Mobility, Fulfillment, Intuition"), p::kFehu,
    kLightRed,
    //: The gods of the main Norse family, as a group.
    QT_TRANSLATE_NOOP("orv::Gods", "Aesir"), 1};
constexpr SignStone kUruz{
    "Uruz", "Uraz, Uros, Ur",
    QT_TRANSLATE_NOOP("orv::Keywords", "Beginnings, Spirituality, Opportunity, Harmony"), p::kUruz,
    kDarkGreen,
    //: The Norse gods of fertility and wealth, as a group.
    QT_TRANSLATE_NOOP("orv::Gods", "Vanir"), 2};
constexpr SignStone kEhwaz{
    "Ehwaz", "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol",
    QT_TRANSLATE_NOOP("orv::Keywords", "Duality, Movement, Partnership, Interaction, Harmony"),
    p::kEhwaz, kWhite,
    //: Three gods joined by bare commas; your language may join them its own way.
    QT_TRANSLATE_NOOP("orv::Gods", "Freya,Freyr,Aclis"), 3};
constexpr SignStone kAlgiz{
    "Algiz", "Algis, Elhaz, Eolh, Elgr",
    QT_TRANSLATE_NOOP("orv::Keywords", "Spirit, Protection, Sanctuary, Refuge, Power, Divinity"),
    p::kAlgiz, kGold,
    //: The Valkyries, the choosers of the slain in Norse myth.
    QT_TRANSLATE_NOOP("orv::Gods", "Valkyrjur"), 4};
constexpr SignStone kWunjo{
    "Wunjo", "Uuinne, Vend, Wynn, Vin",
    QT_TRANSLATE_NOOP("orv::Keywords", "Joy, Pleasure, Hope, Fellowship"), p::kWunjo, kYellow,
    //: Freyr and the elves, joined by a bare comma; your language may join them its own way.
    QT_TRANSLATE_NOOP("orv::Gods", "Freyr,Elves"), 5};
constexpr SignStone kBerkano{
    "Berkano", "Berkana, Bercna, Bjarkan, Beroc",
    QT_TRANSLATE_NOOP(
        "orv::Keywords",
        "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry"),
    p::kBerkano, kDarkGreen,
    //: Three goddesses joined by bare commas.
    QT_TRANSLATE_NOOP("orv::Gods", "Frigg,Nerthus,Hel"), 6};
constexpr SignStone kTiwaz{
    "Tiwaz", "Tys, Tyr, Tir, Tiw, Ty",
    QT_TRANSLATE_NOOP("orv::Keywords",
                      "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty"),
    p::kTiwaz, kBrightRed,
    //: Tyr and Mani, the moon, joined by a bare comma.
    QT_TRANSLATE_NOOP("orv::Gods", "Tyr,Mani"), 7};
constexpr SignStone kEihwaz{
    "Eihwaz", "Ezck, Yr, Eo",
    QT_TRANSLATE_NOOP("orv::Keywords", "Communication, Death, Regeneration, Knowledge, Dreaming"),
    p::kEihwaz, kDarkBlue,
    //: Idun, keeper of the apples of youth, and Ullr, joined by a bare comma.
    QT_TRANSLATE_NOOP("orv::Gods", "Idhunna,Ullr"), 8};
constexpr SignStone kRaidho{
    "Raidho", "Raidha, Rad, Raid",
    QT_TRANSLATE_NOOP("orv::Keywords", "Rhythm, Movement, Travel, Spiritual"), p::kRaidho,
    kBrightRed,
    //: The Norse god of justice.
    QT_TRANSLATE_NOOP("orv::Gods", "Forseti"), 9};
constexpr SignStone kNauthiz{"Nauthiz", "Noicz, Naud, Naudr, Nied",
                             QT_TRANSLATE_NOOP("orv::Keywords", "Need, Help, Resistance, Love"),
                             p::kNauthiz, kBlack,
                             //: The Norns and the giants, joined by a bare comma.
                             QT_TRANSLATE_NOOP("orv::Gods", "Nornir,Etins"), 10};
constexpr SignStone kHagalaz{
    "Hagalaz", "Haal, Hagall, Hagl",
    QT_TRANSLATE_NOOP("orv::Keywords", "Transformation, Change, Evolution, Protection"),
    p::kHagalaz, kLightBlue,
    //: The first of the giants in Norse myth.
    QT_TRANSLATE_NOOP("orv::Gods", "Ymir"), 11};
constexpr SignStone kGebo{
    "Gebo", "Geuua, Gipt, Giof, Geofu, Gjof",
    QT_TRANSLATE_NOOP("orv::Keywords", "Gift, Exchange, Interaction, Balance"), p::kGebo, kDeepBlue,
    //: Two gods joined by a bare comma.
    QT_TRANSLATE_NOOP("orv::Gods", "Odin,Freya"), 12};

// The planet side: each stone and card exists once, so rows that share them share strings.
constexpr PlanetStone kThurisaz{
    "Thurisaz", "Thuith, Thorn, Thurs",
    QT_TRANSLATE_NOOP("orv::Keywords", "Protection, Action, Destruction, Willpower"),
    //: The Norse god of thunder.
    QT_TRANSLATE_NOOP("orv::Gods", "Thor"), 6, p::kThurisaz};
constexpr PlanetStone kAnsuz{
    "Ansuz", "Os, Ass, Ansur",
    QT_TRANSLATE_NOOP("orv::Keywords", "Rebirth, Knowledge, Communication, Justice"),
    //: Two gods and the dwarves, joined by bare commas.
    QT_TRANSLATE_NOOP("orv::Gods", "Odin,Freya,Dwarves"), 1, p::kAnsuz};
constexpr PlanetStone kIsa{
    "Isa", "Icz, Iss, Is",
    QT_TRANSLATE_NOOP("orv::Keywords", "Constraint, Massive Force, Gradual Integration, Delay"),
    //: The frost giants of Norse myth.
    QT_TRANSLATE_NOOP("orv::Gods", "Rime Thurses"), 2, p::kIsa};
constexpr PlanetStone kJera{
    "Jera", "Gaar, Ar, Ger, Jara",
    QT_TRANSLATE_NOOP("orv::Keywords", "Cycles, Right Action, Completion, Fertility, Natural Law"),
    //: Freyr and Sol, the sun, joined by a bare comma.
    QT_TRANSLATE_NOOP("orv::Gods", "Freyr,Sol"), 3, p::kJera};
constexpr PlanetStone kMannaz{"Mannaz", "Manna, Madr, Mann, Madur",
                              QT_TRANSLATE_NOOP("orv::Keywords", "Godhood, Humanity, Ancestors"),
                              //: Two gods joined by a bare comma.
                              QT_TRANSLATE_NOOP("orv::Gods", "Heimdall,Odin"), 4, p::kMannaz};
constexpr PlanetStone kPerthro{
    "Perthro", "Pertra, Peordh",
    QT_TRANSLATE_NOOP("orv::Keywords", "Birth, Wisdom, Kinship, Manifestation, Chance, Luck"),
    //: The Norns, the three women of fate in Norse myth.
    QT_TRANSLATE_NOOP("orv::Gods", "Nornir"), 5, p::kPerthro};

// The planet cards.
constexpr Card kEmperor{QT_TRANSLATE_NOOP("orv::TarotCards", "Emperor"), p::kEmperor, 3};
constexpr const char* kChariotName = QT_TRANSLATE_NOOP("orv::TarotCards", "Chariot");
constexpr Card kChariot{kChariotName, p::kChariot, 1};
constexpr Card kChariotVenus{kChariotName, p::kChariotVenus, 1};
constexpr Card kStar{QT_TRANSLATE_NOOP("orv::TarotCards", "Star"), p::kStar, 12};
constexpr Card kSun{QT_TRANSLATE_NOOP("orv::TarotCards", "Sun"), p::kSun, 14};
constexpr Card kMagician{QT_TRANSLATE_NOOP("orv::TarotCards", "Magician"), p::kMagician, 10};
constexpr Card kWheel{QT_TRANSLATE_NOOP("orv::TarotCards", "Wheel Of Fortune"), p::kWheelOfFortune,
                      16};

// The sign cards; Gemini and Pisces share the Lovers.
constexpr Card kTower{QT_TRANSLATE_NOOP("orv::TarotCards", "Tower"), p::kTower, 15};
constexpr Card kHighPriestess{QT_TRANSLATE_NOOP("orv::TarotCards", "High Priestess"),
                              p::kHighPriestess, 7};
constexpr Card kLovers{QT_TRANSLATE_NOOP("orv::TarotCards", "Lovers"), p::kLovers, 9};
constexpr Card kMoon{QT_TRANSLATE_NOOP("orv::TarotCards", "Moon"), p::kMoon, 11};
constexpr Card kStrength{QT_TRANSLATE_NOOP("orv::TarotCards", "Strength"), p::kStrength, 13};
constexpr Card kEmpress{QT_TRANSLATE_NOOP("orv::TarotCards", "Empress"), p::kEmpress, 4};
constexpr Card kJustice{QT_TRANSLATE_NOOP("orv::TarotCards", "Justice"), p::kJustice, 8};
constexpr Card kHangedMan{QT_TRANSLATE_NOOP("orv::TarotCards", "Hanged Man"), p::kHangedMan, 5};
constexpr Card kHierophant{QT_TRANSLATE_NOOP("orv::TarotCards", "Hierophant"), p::kHierophant, 6};
constexpr Card kDevil{QT_TRANSLATE_NOOP("orv::TarotCards", "Devil"), p::kDevil, 2};
constexpr Card kWorld{QT_TRANSLATE_NOOP("orv::TarotCards", "World"), p::kWorld, 17};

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
    row(kFehu, kTower, kMars, kThurisaz, kBrightRed, kEmperor),
    row(kUruz, kHighPriestess, kVenus, kAnsuz, kVenusColours, kChariotVenus),
    row(kEhwaz, kLovers, kMercury, kAnsuz, kDarkBlue, kChariot),
    row(kAlgiz, kMoon, kTheMoon, kIsa, kBlack, kStar),
    row(kWunjo, kStrength, kTheSun, kJera, kSunColours, kSun),
    row(kBerkano, kEmpress, kMercury, kAnsuz, kDarkBlue, kChariot),
    row(kTiwaz, kJustice, kVenus, kAnsuz, kVenusColours, kChariotVenus),
    row(kEihwaz, kHangedMan, kPlutoAndMars, kThurisaz, kBrightRed, kEmperor),
    row(kRaidho, kHierophant, kJupiter, kMannaz, kDeepRed, kMagician),
    row(kNauthiz, kDevil, kSaturn, kPerthro, kBlack, kWheel),
    row(kHagalaz, kWorld, kUranusAndSaturn, kPerthro, kBlack, kWheel),
    row(kGebo, kLovers, kNeptuneAndJupiter, kMannaz, kDeepRed, kMagician),
}};

// The catalogue context of each translatable field; a field not listed holds proper names.
struct FieldContext {
    const char* SignProfile::*field;
    const char* context;
};

constexpr FieldContext kFieldContexts[] = {
    {&SignProfile::Keywords, "orv::Keywords"},
    {&SignProfile::AboutYourRuneStone, "orv::Paragraphs"},
    {&SignProfile::FavorableColor, "orv::Colours"},
    {&SignProfile::NordicGod, "orv::Gods"},
    {&SignProfile::TarotCard, "orv::TarotCards"},
    {&SignProfile::AboutYourTarotCard, "orv::Paragraphs"},
    {&SignProfile::FavorablePlanet, "orv::Planets"},
    {&SignProfile::KeywordsWithPlanet, "orv::Keywords"},
    {&SignProfile::AboutYourRuneStoneWithPlanet, "orv::Paragraphs"},
    {&SignProfile::GodWithPlanet, "orv::Gods"},
    {&SignProfile::ColorWithPlanet, "orv::Colours"},
    {&SignProfile::TarotCardWithPlanet, "orv::TarotCards"},
    {&SignProfile::AboutYourTarotCardWithPlanet, "orv::Paragraphs"},
};

} // namespace

QString shownText(const SignProfile& profile, const char* SignProfile::*field) {
    const char* source = profile.*field;
    for (const FieldContext& f : kFieldContexts) {
        if (f.field == field)
            return QCoreApplication::translate(f.context, source);
    }
    return text(source);
}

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
