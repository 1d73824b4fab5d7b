/*
 * Turns a month position and a day position into a sun sign name. Each month splits at one day
 * position: days up to it belong to the month's first sign, later days to its second.
 */
#include "engine/sunsign.h"

#include <array>

namespace orv {
namespace {

struct MonthRule {
    int lastDayPositionOfFirstRange;
    const char* firstSign;
    const char* secondSign;
};

// Indexed by month position, 0 for January; January's 18 sends positions 0 to 18 (the 1st to the
// 19th) to Capricorn and the rest to Aquarius.
constexpr std::array<MonthRule, 12> kRules{{
    {18, "Capricorn", "Aquarius"},
    {17, "Aquarius", "Pisces"},
    {19, "Pisces", "Aries"},
    {19, "Aries", "Taurus"},
    {19, "Taurus", "Gemini"},
    {19, "Gemini", "Cancer"},
    {19, "Cancer", "Leo"},
    {19, "Leo", "Virgo"},
    {19, "Virgo", "Libra"},
    {19, "Libra", "Scorpio"},
    {19, "Scorpio", "Sagittarius"},
    {19, "Sagittarius", "Capricorn"},
}};

} // namespace

// Built once, on the first call; profileForSign looks a sign's row up by its place in this order.
const QStringList& sunSignNames() {
    static const QStringList names{
        QStringLiteral("Aries"),     QStringLiteral("Taurus"),   QStringLiteral("Gemini"),
        QStringLiteral("Cancer"),    QStringLiteral("Leo"),      QStringLiteral("Virgo"),
        QStringLiteral("Libra"),     QStringLiteral("Scorpio"),  QStringLiteral("Sagittarius"),
        QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};
    return names;
}

QString sunSignFor(int monthPosition, int dayPosition) {
    // Positions outside these bounds return an empty string before kRules is indexed.
    if (monthPosition < 0 || monthPosition >= int(kRules.size()) || dayPosition < 0 ||
        dayPosition > 30)
        return {};
    const MonthRule& rule = kRules[std::size_t(monthPosition)];
    return QString::fromLatin1(dayPosition <= rule.lastDayPositionOfFirstRange ? rule.firstSign
                                                                               : rule.secondSign);
}

} // namespace orv
