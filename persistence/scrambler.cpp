/*
 * Scrambles text by shifting each character's Windows-1252 byte by kScrambleAddend, modulo 256,
 * and decides which names survive that. shifted does the work for both EncodeText and DecodeText.
 * savable is shared by unsavableNameReason, which lists the offending characters, and savableName,
 * which drops them.
 */
#include "persistence/scrambler.h"

#include "persistence/codepage.h"

#include <QCoreApplication>
#include <QStringList>

namespace orv {
namespace {

// Characters for which toCp1252 gives no byte are left out without notice, so the result may be
// shorter than the text.
template <typename Shift> QString shifted(const QString& text, Shift shift) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (const auto byte = toCp1252(c))
            result.append(fromCp1252(shift(*byte)));
    }
    return result;
}

} // namespace

QString EncodeText(const QString& text) {
    // The cast wraps: byte 200 plus 125 is 325, which becomes 69, and decoding 69 minus 125 wraps
    // back to 200.
    return shifted(text,
                   [](unsigned char b) { return static_cast<unsigned char>(b + kScrambleAddend); });
}

QString DecodeText(const QString& text) {
    return shifted(text,
                   [](unsigned char b) { return static_cast<unsigned char>(b - kScrambleAddend); });
}

namespace {

bool savable(QChar c) {
    const auto byte = toCp1252(c);
    if (!byte)
        return false;
    const auto scrambled = static_cast<unsigned char>(*byte + kScrambleAddend);
    // A byte that scrambles to CR or LF would end a line in the file; byte 144 gives 144 + 125 -
    // 256 = 13, a CR.
    return scrambled != '\r' && scrambled != '\n';
}

} // namespace

QString unsavableNameReason(const QString& name) {
    QStringList offending;
    for (QChar c : name) {
        // One that shows nothing is named by its code, or the user is told of an empty box.
        const QString shown = c.isPrint() && !c.isSpace()
                                  ? QString(c)
                                  : QStringLiteral("U+") + QString::number(c.unicode(), 16)
                                                               .toUpper()
                                                               .rightJustified(4, QLatin1Char('0'));
        // Each character is listed once, in order of first appearance, compared by its shown form;
        // code 0x85 shows as "U+0085".
        if (!savable(c) && !offending.contains(shown))
            offending.append(shown);
    }
    if (offending.isEmpty())
        return {};
    return QCoreApplication::translate(
               "orv::SavedReading",
               "The name holds characters that a saved reading cannot keep: %1")
        .arg(offending.join(QLatin1Char(' ')));
}

// Uses the same rule as unsavableNameReason, so what it returns always passes that check.
QString savableName(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name) {
        if (savable(c))
            kept.append(c);
    }
    return kept;
}

} // namespace orv
