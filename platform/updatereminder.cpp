#include "platform/updatereminder.h"

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/webpages.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace orv {
namespace {

// Qt reads a two-digit year as 19xx; a reminder date belongs to this century or the next, so
// take the year with those last two digits that lies nearest to today.
QDate nearestCentury(const QDate& parsed, const QDate& today) {
    const int twoDigits = parsed.year() % 100;
    int year = today.year() - today.year() % 100 + twoDigits;
    if (year - today.year() > 50)
        year -= 100;
    else if (today.year() - year >= 50)
        year += 100;
    return QDate(year, parsed.month(), parsed.day());
}

QDate fromShortForm(const QLocale& locale, const QString& text, const QDate& today) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate parsed = locale.toDate(text, format);
    if (!parsed.isValid())
        return {};
    const bool twoDigitYear = !format.contains(QStringLiteral("yyyy"));
    return twoDigitYear ? nearestCentury(parsed, today) : parsed;
}

} // namespace

QString reminderDateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

QDate readReminderDate(const QString& text, const QDate& today) {
    const QString trimmed = text.trimmed();
    if (const QDate iso = QDate::fromString(trimmed, Qt::ISODate); iso.isValid())
        return iso;
    if (const QDate local = fromShortForm(QLocale(), trimmed, today); local.isValid())
        return local;
    return fromShortForm(QLocale::system(), trimmed, today);
}

void UpdateReminder() {
    if (!kUpdateReminderBuilt)
        return;
    const QDate today = platform().currentDate();
    const QString stored = readSetting(Setting::ReminderDate);
    const QDate last = stored.isEmpty() ? QDate() : readReminderDate(stored, today);

    const auto writeToday = [&] {
        return writeSetting(Setting::ReminderDate, reminderDateText(today));
    };

    // First start, or a value that no longer reads as a date: start counting from today, so
    // a damaged value cannot silence the reminder for good. Where the store takes no writes,
    // today stands in for the damaged date in this run; it cannot be kept for the next.
    if (!last.isValid()) {
        writeToday();
        return;
    }
    if (std::abs(today.daysTo(last)) <= kReminderIntervalDays)
        return;

    const MessageAnswer answer =
        showMessage(nullptr,
                    QCoreApplication::translate(
                        "orv::UpdateReminder", "There maybe an update to this software available") +
                        QLatin1Char('\r') +
                        QCoreApplication::translate("orv::UpdateReminder",
                                                    "Do you want to check for an update?"),
                    MessageIcon::Information, MessageButtons::YesNo);
    // The date goes in first; a store that cannot be written leaves the page closed.
    if (!writeToday())
        return;
    if (answer == MessageAnswer::Yes)
        OpenWebPage(QStringLiteral("download-web-page"));
}

} // namespace orv
