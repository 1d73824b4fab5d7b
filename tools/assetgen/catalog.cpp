/*
 * Builds the list of pictures to render: twelve rune stones, then seventeen tarot cards, then six
 * planet stones. Every job takes the next value of one seed counter, so a job's seed depends on
 * its place in the list, and inserting or reordering entries shifts the seeds of all later jobs.
 * Stones fill only the rune field and cards only the card face.
 */
#include "catalog.h"

#include "emblems.h"

namespace assetgen {

std::vector<PictureJob> pictureJobs() {
    std::vector<PictureJob> jobs;
    // Seeds begin one past this base, because each job pre-increments it.
    std::uint64_t seed = 0x5EEDull << 20;
    // The file is always the lowercase name plus .jpg, but the key gets ext appended: "Fehu" with
    // "" gives stones/fehu.jpg and key fehu, while "Ansuz" with ".jpg" gives
    // planetstones/ansuz.jpg and key ansuz.jpg.
    auto stone = [&](const char* folder, const char* rune, const char* ext) {
        const QString name = QString::fromLatin1(rune);
        const QString key = name.toLower() + QString::fromLatin1(ext);
        jobs.push_back({QString::fromLatin1(folder) + QLatin1Char('/') + name.toLower() +
                            QStringLiteral(".jpg"),
                        key,
                        name,
                        {},
                        ++seed});
    };
    for (const char* r : {"Fehu", "Uruz", "Ehwaz", "Algiz", "Wunjo", "Berkano", "Tiwaz", "Eihwaz",
                          "Raidho", "Nauthiz", "Hagalaz", "Gebo"})
        stone("stones", r, "");

    struct Card {
        const char* key;
        const char* numeral;
        const char* title;
        Emblem emblem;
    };
    const Card cards[] = {
        {"1Chariot.jpg", "VII", "THE CHARIOT", emblem::chariot},
        {"2Devil.jpg", "XV", "THE DEVIL", emblem::devil},
        {"3Emperor.jpg", "IV", "THE EMPEROR", emblem::emperor},
        {"4Empress.jpg", "III", "THE EMPRESS", emblem::empress},
        {"5HangMan.jpg", "XII", "THE HANGED MAN", emblem::hangedMan},
        {"6Hierophant.jpg", "V", "THE HIEROPHANT", emblem::hierophant},
        {"7HighPriestess.jpg", "II", "THE HIGH PRIESTESS", emblem::highPriestess},
        {"8Justice.jpg", "VIII", "JUSTICE", emblem::justice},
        {"9Lovers.jpg", "VI", "THE LOVERS", emblem::lovers},
        {"10Magician.jpg", "I", "THE MAGICIAN", emblem::magician},
        {"11Moon.jpg", "XVIII", "THE MOON", emblem::moon},
        {"12Star.jpg", "XVII", "THE STAR", emblem::star},
        {"13Strength.jpg", "XI", "STRENGTH", emblem::strength},
        {"14Sun.jpg", "XIX", "THE SUN", emblem::sun},
        {"15Tower.jpg", "XVI", "THE TOWER", emblem::tower},
        {"16WheelOfFortune.jpg", "X", "WHEEL OF FORTUNE", emblem::wheelOfFortune},
        {"17World.jpg", "XXI", "THE WORLD", emblem::world},
    };
    // A card's key is its own file name, and its path is that name under tarot/.
    for (const Card& c : cards) {
        const QString key = QString::fromLatin1(c.key);
        jobs.push_back({QStringLiteral("tarot/") + key,
                        key,
                        {},
                        {QString::fromLatin1(c.numeral), QString::fromLatin1(c.title), c.emblem},
                        ++seed});
    }

    for (const char* r : {"Ansuz", "Isa", "Jera", "Mannaz", "Perthro", "Thurisaz"})
        stone("planetstones", r, ".jpg");
    return jobs;
}

} // namespace assetgen
