// Feeds anything to the saved-reading reader and the unscrambler and checks what must hold
// for every input: no crash, at most four values, and scrambling undoes unscrambling.
#include "persistence/codepage.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const orv::SavedReadingValues values = orv::parseSavedReading(bytes);
    require(values.linesRead >= 0 && values.linesRead <= 4);
    require(values.linesRead >= 1 || values.name.isEmpty());

    // Every byte is a character of the code page, and shifting back and forth gives it back.
    const QString text = orv::fromCp1252Bytes(bytes);
    require(text.size() == bytes.size());
    const QString plain = orv::DecodeText(text);
    require(plain.size() == text.size());
    require(orv::EncodeText(plain) == text);

    // What was read can be written and read again unchanged, unless the name is refused.
    if (orv::unsavableNameReason(values.name).isEmpty()) {
        const orv::SavedReadingValues again =
            orv::parseSavedReading(orv::composeSavedReading(values.name, 7, values.month, 1980));
        require(again.linesRead == 4);
        require(again.name == values.name);
        require(again.month == values.month);
        require(again.date == QStringLiteral("7") && again.year == QStringLiteral("1980"));
    }
    return 0;
}
