// Feeds anything to the in-memory saved-reading parser, its value cap and the unscrambler, and
// checks what must hold for every input: no crash, at most four values, a capped value is the
// start of the uncapped one, and scrambling undoes unscrambling.
#include "persistence/codepage.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"

#include "fuzzcheck.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);

    const orv::SavedReadingValues values = orv::parseSavedReading(bytes);
    require(values.linesRead >= 0 && values.linesRead <= 4, "at most four lines");
    require(values.linesRead >= 1 || values.name.isEmpty(), "no name without a line");

    // The same cap that keeps a huge file's value to 1 MiB, small enough to be reached here.
    const qsizetype cap = size > 0 ? data[0] % 64 : 0;
    const orv::SavedReadingValues capped = orv::parseSavedReading(bytes, cap);
    require(capped.linesRead == values.linesRead, "the cap does not change the lines");
    const QString orv::SavedReadingValues::*fields[] = {
        &orv::SavedReadingValues::name, &orv::SavedReadingValues::date,
        &orv::SavedReadingValues::month, &orv::SavedReadingValues::year};
    for (const auto field : fields)
        require(capped.*field == (values.*field).left(cap), "a capped value is cut at the cap");

    // Every byte is a character of the code page, and shifting back and forth gives it back.
    const QString text = orv::fromCp1252Bytes(bytes);
    require(text.size() == bytes.size(), "one character per byte");
    const QString plain = orv::DecodeText(text);
    require(plain.size() == text.size(), "nothing dropped");
    require(orv::EncodeText(plain) == text, "scrambling undoes unscrambling");

    // What was read can be written and read again unchanged, unless the name is refused.
    if (orv::unsavableNameReason(values.name).isEmpty()) {
        const orv::SavedReadingValues again =
            orv::parseSavedReading(orv::composeSavedReading(values.name, 7, values.month, 1980));
        require(again.linesRead == 4, "four lines written");
        require(again.name == values.name && again.month == values.month, "values kept");
        require(again.date == QStringLiteral("7") && again.year == QStringLiteral("1980"),
                "numbers kept");
    }
    return 0;
}
