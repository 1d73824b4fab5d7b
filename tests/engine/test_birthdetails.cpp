/*
 * Tests the birth-details helpers: the fixed month, day and year lists offered for entry, the
 * per-key filter for the name field, and the check of a complete entry. Both the key filter and
 * the validation run from parameter tables, where each row gives an input and its expected
 * outcome. Each test body checks the refusal text, icon and focus flag together. The validation
 * rows are chosen to show which rule wins when more than one would fail, with the name rule ahead
 * of the date rules.
 */
#include "engine/birthdetails.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace orv;

// The lists are zero-based, so at(8) is the ninth entry: September among the months and "9" among
// the days.
TEST(DateLists, HoldTheirEntriesInOrder) {
    ASSERT_EQ(monthEntries().size(), 12);
    EXPECT_EQ(monthEntries().first(), QStringLiteral("January"));
    EXPECT_EQ(monthEntries().at(8), QStringLiteral("September"));
    EXPECT_EQ(monthEntries().last(), QStringLiteral("December"));

    ASSERT_EQ(dayEntries().size(), 31);
    EXPECT_EQ(dayEntries().first(), QStringLiteral("1"));
    EXPECT_EQ(dayEntries().at(8), QStringLiteral("9"));
    EXPECT_EQ(dayEntries().last(), QStringLiteral("31"));

    // 1900 through 2050 inclusive is 151 years. The loop rules out any gap or repeat by requiring
    // each entry to be exactly one more than the entry before it.
    ASSERT_EQ(yearEntries().size(), 151);
    EXPECT_EQ(yearEntries().first(), QStringLiteral("1900"));
    EXPECT_EQ(yearEntries().last(), QStringLiteral("2050"));
    for (int i = 1; i < yearEntries().size(); ++i)
        ASSERT_EQ(yearEntries()[i].toInt(), yearEntries()[i - 1].toInt() + 1);
}

// One key press for the name filter: the character code typed, the code the filter passes on, and
// whether a refusal message is expected.
struct KeyCase {
    int typed;
    int reaches; // 0: discarded
    bool refused;
};

class NameKeyFilter : public ::testing::TestWithParam<KeyCase> {};

// In the table below, lower-case letters come out upper-cased. Upper-case letters, backspace (8),
// carriage return (13) and space (32) pass unchanged. Every other listed code becomes 0 and draws
// the refusal: digits, marks next to the letter ranges such as '@', '[', '`' and '{', control
// codes, 127 and a code above 127.
TEST_P(NameKeyFilter, PassesLettersUpperCaseAndRefusesTheRest) {
    const KeyCase c = GetParam();
    const KeyFilterResult r = filterNameKey(c.typed);
    EXPECT_EQ(r.code, c.reaches);
    ASSERT_EQ(r.refusal.has_value(), c.refused);
    if (c.refused) {
        EXPECT_EQ(r.refusal->text, QStringLiteral("Please Enter Only Alphabet !"));
        EXPECT_EQ(r.refusal->icon, MessageIcon::Information);
        // A refused key does not ask for the focus to move to the name field.
        EXPECT_FALSE(r.refusal->focusName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NameKeyFilter,
    ::testing::Values(KeyCase{'a', 'A', false}, KeyCase{'z', 'Z', false}, KeyCase{'n', 'N', false},
                      KeyCase{'A', 'A', false}, KeyCase{'Z', 'Z', false}, KeyCase{8, 8, false},
                      KeyCase{13, 13, false}, KeyCase{32, 32, false}, KeyCase{'3', 0, true},
                      KeyCase{'0', 0, true}, KeyCase{'-', 0, true}, KeyCase{'\'', 0, true},
                      KeyCase{'.', 0, true}, KeyCase{'@', 0, true}, KeyCase{'[', 0, true},
                      KeyCase{'`', 0, true}, KeyCase{'{', 0, true}, KeyCase{3, 0, true},
                      KeyCase{22, 0, true}, KeyCase{9, 0, true}, KeyCase{0xE9, 0, true},
                      KeyCase{127, 0, true}));

// Month and day are positions in the lists above, not calendar numbers: month 1 with day 28 is
// February 29th.
struct ValidationCase {
    const char* name;
    const char* year;
    int month;           // position, 0 = January
    int day;             // position, 0 = the 1st
    const char* message; // nullptr: passes
};

class Validation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(Validation, AppliesTheRulesInOrder) {
    const ValidationCase c = GetParam();
    const auto refusal = validateBirthDetails(QString::fromLatin1(c.name),
                                              QString::fromLatin1(c.year), c.month, c.day);
    // With no message expected, the streamed text is only built when the check fails, which is
    // exactly when a refusal is present to print.
    if (!c.message) {
        EXPECT_FALSE(refusal.has_value()) << refusal->text.toStdString();
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, QString::fromLatin1(c.message));
    // The empty-name refusal is the only one that sets focusName and shows no icon. The date
    // refusals carry the Information icon and leave focusName false.
    const bool nameRule = refusal->text == kEnterNameMessage;
    EXPECT_EQ(refusal->focusName, nameRule);
    EXPECT_EQ(refusal->icon, nameRule ? MessageIcon::None : MessageIcon::Information);
}

// The two date messages differ only by the blank before the exclamation mark, so comparing the
// text tells which date rule refused.
constexpr const char* kFeb = "Please Enter Correct Date Or Month!";
constexpr const char* kThirty = "Please Enter Correct Date Or Month !";
constexpr const char* kName = "Please Enter Your Name !";

// Worked row: {"ANNA","1900",1,28} is February 29th 1900 and passes, while 1901 refuses it with
// kFeb. February 30th and 31st fail even in a leap year. Months 3, 5, 8 and 10 are April, June,
// September and November. "   " passes because only an exactly empty name fails, so " " on
// February 29th 1901 reaches the date rule.
INSTANTIATE_TEST_SUITE_P(
    Dates, Validation,
    ::testing::Values(
        ValidationCase{"ANNA", "1900", 0, 0, nullptr},
        // Every fourth year is a leap year, 1900 and 2000 included.
        ValidationCase{"ANNA", "1900", 1, 28, nullptr},
        ValidationCase{"ANNA", "2000", 1, 28, nullptr},
        ValidationCase{"ANNA", "2048", 1, 28, nullptr}, ValidationCase{"ANNA", "1901", 1, 28, kFeb},
        ValidationCase{"ANNA", "2050", 1, 28, kFeb}, ValidationCase{"ANNA", "1901", 1, 27, nullptr},
        ValidationCase{"ANNA", "1900", 1, 29, kFeb}, ValidationCase{"ANNA", "1900", 1, 30, kFeb},
        ValidationCase{"ANNA", "1901", 1, 29, kFeb}, ValidationCase{"ANNA", "1901", 1, 30, kFeb},
        // Thirty-day months refuse the 31st with their own message; others accept it.
        ValidationCase{"ANNA", "1985", 3, 30, kThirty},
        ValidationCase{"ANNA", "1985", 5, 30, kThirty},
        ValidationCase{"ANNA", "1985", 8, 30, kThirty},
        ValidationCase{"ANNA", "1985", 10, 30, kThirty},
        ValidationCase{"ANNA", "1985", 3, 29, nullptr},
        ValidationCase{"ANNA", "1985", 0, 30, nullptr},
        ValidationCase{"ANNA", "1985", 2, 30, nullptr},
        ValidationCase{"ANNA", "1985", 4, 30, nullptr},
        ValidationCase{"ANNA", "1985", 6, 30, nullptr},
        ValidationCase{"ANNA", "1985", 7, 30, nullptr},
        ValidationCase{"ANNA", "1985", 9, 30, nullptr},
        ValidationCase{"ANNA", "1985", 11, 30, nullptr},
        // The name comes first, and only an exactly empty name fails.
        ValidationCase{"", "1985", 3, 30, kName}, ValidationCase{"", "1901", 1, 30, kName},
        ValidationCase{"", "1985", 0, 0, kName}, ValidationCase{"   ", "1985", 0, 0, nullptr},
        ValidationCase{" ", "1901", 1, 28, kFeb}));
