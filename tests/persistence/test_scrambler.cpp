/*
 * Checks the Windows-1252 code-page mapping and the text scrambler built on it. The mapping must
 * round-trip all 256 bytes. Scrambling moves each character by kScrambleAddend and must decode
 * back exactly. Characters outside the code page are dropped. unsavableNameReason must name the
 * names whose characters cannot be stored, including the two whose scrambled byte would be a line
 * end.
 */
#include "persistence/codepage.h"
#include "persistence/scrambler.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace orv;

// Every byte from 0 to 255 must map to a character that toCp1252 maps back to the same byte, so
// the mapping is one-to-one over the whole code page.
TEST(CodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const QChar c = fromCp1252(static_cast<unsigned char>(b));
        const auto back = toCp1252(c);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    EXPECT_EQ(fromCp1252(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(fromCp1252(0xE9), QChar(0x00E9));
    EXPECT_FALSE(toCp1252(QChar(0x0141)).has_value()); // L with stroke is not in the code page
}

TEST(Scrambler, ShiftsByTheAddendAndStaysClearOfLineBreaks) {
    // A single letter shows the rule: each character's code is raised by kScrambleAddend, with no
    // other change.
    EXPECT_EQ(EncodeText(QStringLiteral("A")), QString(QChar(char16_t('A' + kScrambleAddend))));
    // What the program normally stores must stay below 256 and never become CR or LF.
    const QString everyday = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"
                                            "0123456789/.-");
    for (QChar c : everyday) {
        // Plain addition with no wrap, so a sum above 255 here would mean the everyday characters
        // leave the single-byte range.
        const int shifted = c.unicode() + kScrambleAddend;
        EXPECT_LE(shifted, 255);
        EXPECT_NE(shifted, 10);
        EXPECT_NE(shifted, 13);
    }
    EXPECT_EQ(DecodeText(EncodeText(everyday)), everyday);
    // A readable word must not survive scrambling unchanged, or the stored names would be plain
    // text.
    EXPECT_NE(EncodeText(QStringLiteral("Duration")), QStringLiteral("Duration"));
    // An empty string scrambles to an empty string, not to a marker of some kind.
    EXPECT_EQ(EncodeText(QString()), QString());
}

TEST(Scrambler, EveryCodePageCharacterSurvives) {
    QString all;
    for (int b = 0; b < 256; ++b)
        all.append(fromCp1252(static_cast<unsigned char>(b)));
    // Encoding keeps one character per character, so the length is unchanged even for control
    // characters and bytes above 0x7F.
    const QString encoded = EncodeText(all);
    EXPECT_EQ(encoded.size(), all.size());
    EXPECT_EQ(DecodeText(encoded), all);
}

TEST(Scrambler, TextOutsideTheCodePageIsLeftOut) {
    // The character outside the code page is dropped from the middle, and its neighbours stay in
    // order.
    EXPECT_EQ(DecodeText(EncodeText(QStringLiteral("A\u0141B"))), QStringLiteral("AB"));
}

TEST(Scrambler, NamesThatCannotBeSavedAreNamedWithTheReason) {
    // An empty reason means the name can be saved; apostrophes, hyphens, accented letters and the
    // empty name all pass.
    EXPECT_TRUE(unsavableNameReason(QStringLiteral("ANNA MARIA")).isEmpty());
    EXPECT_TRUE(unsavableNameReason(QStringLiteral("Ren\u00e9e O'Neil-\u00c5berg")).isEmpty());
    EXPECT_TRUE(unsavableNameReason(QString()).isEmpty());
    // Outside the code page.
    EXPECT_TRUE(unsavableNameReason(QStringLiteral("\u0141UKASZ")).contains(QChar(0x0141)));
    EXPECT_FALSE(unsavableNameReason(QStringLiteral("\u5f20\u4f1f")).isEmpty());
    // The two characters whose scrambled byte is a line end.
    for (QChar c : {QChar(0x008D), QChar(0x0090)}) {
        // The addition is done in int and then cast to unsigned char, so it wraps modulo 256;
        // toCp1252 has a value for both characters because every code-page character round-trips.
        const unsigned char scrambled = static_cast<unsigned char>(*toCp1252(c) + kScrambleAddend);
        EXPECT_TRUE(scrambled == '\r' || scrambled == '\n');
        EXPECT_FALSE(unsavableNameReason(QStringLiteral("AB") + c).isEmpty());
    }
}
