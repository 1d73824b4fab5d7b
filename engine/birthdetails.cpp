/*
 * Supplies the lists the birth-date boxes offer and the checks on what the user types and chooses.
 * The month names, the days 1 to 31 and the years from kFirstYear to kLastYear are each built on
 * first use and kept. A per-key filter passes or upper-cases each key of the name. A check of name
 * and date returns the first refusal it finds, or none.
 */
#include "engine/birthdetails.h"

#include <QCoreApplication>

namespace orv {
namespace {

QStringList numberEntries(int first, int last) {
    QStringList list;
    list.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        list.append(QString::number(n));
    return list;
}

bool isLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// February's position in the zero-based month list, January being 0.
constexpr int kFebruary = 1;

// A refusal in the reader's language; the English when no translator has it.
Refusal refusal(const char* source, MessageIcon icon, bool focusName) {
    return Refusal{QCoreApplication::translate("orv::BirthDetails", source), icon, focusName};
}

} // namespace

const QStringList& monthEntries() {
    static const QStringList months{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return months;
}

const QStringList& dayEntries() {
    static const QStringList days = numberEntries(1, 31);
    return days;
}

const QStringList& yearEntries() {
    static const QStringList years = numberEntries(kFirstYear, kLastYear);
    return years;
}

// Backspace, Return and space (8, 13, 32) pass unchanged, and any other non-letter becomes 0 with
// a refusal. A lower-case letter is lowered by 32, so 'a' (97) becomes 'A' (65).
KeyFilterResult filterNameKey(int code) {
    if (!isLetter(code)) {
        if (code == 8 || code == 13 || code == 32)
            return {code, std::nullopt};
        return {0, refusal(kOnlyAlphabetSource, MessageIcon::Information, false)};
    }
    if (code >= 'a')
        code -= 32;
    return {code, std::nullopt};
}

std::optional<Refusal> validateBirthDetails(const QString& untrimmedName, const QString& yearText,
                                            int monthPosition, int dayPosition) {
    // An empty name is refused before the date is looked at, and this refusal asks for the name
    // box to take focus.
    if (untrimmedName.isEmpty())
        return refusal(kEnterNameSource, MessageIcon::None, true);

    // Every fourth year is a leap year here, 1900 included; the year list never offers a
    // year where that differs from what users of the program have always seen.
    const int year = yearText.trimmed().toInt();
    // toInt gives 0 for text that is not a number, and 0 counts as a leap year here.
    const bool leap = year % 4 == 0;
    // Day positions start at 0 for day 1. In 1983, position 28 (day 29) is refused; in 1984, 28
    // passes and 29 (day 30) is refused.
    if (monthPosition == kFebruary && dayPosition >= (leap ? 29 : 28))
        return refusal(kFebruarySource, MessageIcon::Information, false);

    // Positions 3, 5, 8 and 10 are April, June, September and November, and position 30 is day 31.
    const bool thirtyDays =
        monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
    if (thirtyDays && dayPosition == 30)
        return refusal(kThirtyDaySource, MessageIcon::Information, false);

    return std::nullopt;
}

} // namespace orv
