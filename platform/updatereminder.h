#pragma once

#include <QDate>
#include <QString>

namespace orv {

// At each start, before the main window: when the last reminder lies more than 14 days away
// (either way, so a clock set back also brings it), asks whether to look for an update.
// Built without it (for distributions that deliver updates themselves), it does nothing.
void UpdateReminder();
inline constexpr bool kUpdateReminderBuilt = ORVALIN_UPDATE_REMINDER != 0;

// The stored date as text, and back. Written in ISO form so it reads the same in every
// locale; older values in the locale's short form are still read, a two-digit year taken as
// the one nearest to today.
QString reminderDateText(const QDate& date);
QDate readReminderDate(const QString& text, const QDate& today);

inline constexpr int kReminderIntervalDays = 14;

} // namespace orv
