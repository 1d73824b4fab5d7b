// Feeds anything to the reader of the stored reminder date: the first two bytes choose today,
// the rest is the stored text. It gives a valid date or none, and a date it wrote it reads back.
#include "platform/updatereminder.h"

#include "fuzzcheck.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const QDate today = QDate(1990, 1, 1).addDays(data[0] | data[1] << 8);
    const QString stored = QString::fromUtf8(fuzz::bytesOf(data + 2, size - 2));
    const QDate date = orv::readReminderDate(stored, today);
    require(date.isNull() || date.isValid(), "a date or none");
    if (date.isValid())
        require(orv::readReminderDate(orv::reminderDateText(date), today) == date,
                "what is written reads back");
    return 0;
}
