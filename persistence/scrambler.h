#pragma once

#include <QString>

namespace orv {

// Shifts each character's Windows-1252 code by a fixed addend, so a saved reading and the
// stored reminder date are not plain text. Codes that pass 255 wrap round instead of being
// dropped, so every character of the code page survives EncodeText then DecodeText; files
// written by the earlier rule (which dropped them) never hold a byte below the addend, so
// they still decode exactly as before.
inline constexpr int kScrambleAddend = 125;

QString EncodeText(const QString& text);
QString DecodeText(const QString& text);

// Why a name cannot be kept in a saved reading, or an empty string when it can: a character
// outside the code page, or one whose scrambled byte would end a line.
QString unsavableNameReason(const QString& name);

// The name with every character a saved reading cannot keep left out.
QString savableName(const QString& name);

} // namespace orv
