/*
 * Checks how a month and day map to a sun sign. Boundary days, written 1-based, are shifted to the
 * zero-based positions that sunSignFor takes. A sweep over every month and day position checks
 * that each answer is a known name and that twelve different names appear. Positions outside the
 * lists give an empty name, and three points fix the order of the name list.
 */
#include "engine/birthdetails.h"
#include "engine/sunsign.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct SignCase {
    int month; // 1-based, as people write it
    int day;
    const char* sign;
};

// Subtracts one from each part, so 21 March becomes sunSignFor(2, 20), which the cases expect to
// be "Aries".
QString signOn(int month, int day) {
    return sunSignFor(month - 1, day - 1);
}

} // namespace

// The cases include 29 and 31 February, because a day position is answered in any month.
class SunSignBoundaries : public ::testing::TestWithParam<SignCase> {};

TEST_P(SunSignBoundaries, NameTheSign) {
    const SignCase c = GetParam();
    // The day and month are printed only when a case fails, so the failing case is named.
    EXPECT_EQ(signOn(c.month, c.day), QString::fromLatin1(c.sign)) << c.day << "/" << c.month;
}

// Each sign's first and last day, plus the days either side of each change.
INSTANTIATE_TEST_SUITE_P(
    Days, SunSignBoundaries,
    ::testing::Values(
        SignCase{1, 1, "Capricorn"}, SignCase{1, 19, "Capricorn"}, SignCase{1, 20, "Aquarius"},
        SignCase{1, 31, "Aquarius"}, SignCase{2, 18, "Aquarius"}, SignCase{2, 19, "Pisces"},
        SignCase{2, 29, "Pisces"}, SignCase{2, 31, "Pisces"}, SignCase{3, 20, "Pisces"},
        SignCase{3, 21, "Aries"}, SignCase{4, 20, "Aries"}, SignCase{4, 21, "Taurus"},
        SignCase{5, 20, "Taurus"}, SignCase{5, 21, "Gemini"}, SignCase{6, 20, "Gemini"},
        SignCase{6, 21, "Cancer"}, SignCase{7, 20, "Cancer"}, SignCase{7, 21, "Leo"},
        SignCase{7, 22, "Leo"}, SignCase{7, 23, "Leo"}, SignCase{8, 20, "Leo"},
        SignCase{8, 21, "Virgo"}, SignCase{9, 20, "Virgo"}, SignCase{9, 21, "Libra"},
        SignCase{10, 20, "Libra"}, SignCase{10, 21, "Scorpio"}, SignCase{11, 20, "Scorpio"},
        SignCase{11, 21, "Sagittarius"}, SignCase{12, 20, "Sagittarius"},
        SignCase{12, 21, "Capricorn"}, SignCase{12, 31, "Capricorn"}));

TEST(SunSign, EveryListPositionNamesASignAndEachSignOccurs) {
    QStringList seen;
    for (int m = 0; m < monthEntries().size(); ++m) {
        for (int d = 0; d < dayEntries().size(); ++d) {
            const QString sign = sunSignFor(m, d);
            ASSERT_TRUE(sunSignNames().contains(sign)) << m << " " << d;
            if (!seen.contains(sign))
                seen.append(sign);
        }
    }
    // Every answer passed the name check, so twelve different signs means the sweep reached each
    // one.
    EXPECT_EQ(seen.size(), 12);
}

TEST(SunSign, PositionsOutsideTheListsNameNothing) {
    EXPECT_TRUE(sunSignFor(-1, 0).isEmpty());
    EXPECT_TRUE(sunSignFor(12, 0).isEmpty());
    EXPECT_TRUE(sunSignFor(0, 31).isEmpty());
    EXPECT_TRUE(sunSignFor(0, -1).isEmpty());
}

TEST(SunSign, SignNamesAreInTheirOrder) {
    ASSERT_EQ(sunSignNames().size(), 12);
    EXPECT_EQ(sunSignNames().first(), QStringLiteral("Aries"));
    // Position 8 is Sagittarius, which pins the list as starting at Aries in the usual order.
    EXPECT_EQ(sunSignNames().at(8), QStringLiteral("Sagittarius"));
    EXPECT_EQ(sunSignNames().last(), QStringLiteral("Pisces"));
}
