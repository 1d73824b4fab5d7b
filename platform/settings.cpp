/*
 * Turns each Setting into its stored key and reads or writes its value in the store
 * platform().settings() hands out, a new one on every call. The reminder date's key and value pass
 * through EncodeText and DecodeText; the folder's stay plain.
 */
#include "platform/settings.h"

#include "persistence/scrambler.h"
#include "platform/platform.h"

#include <QSettings>

namespace orv {
namespace {

bool isScrambled(Setting setting) {
    return setting == Setting::ReminderDate;
}

} // namespace

QString settingKey(Setting setting) {
    switch (setting) {
    case Setting::ReminderDate:
        return QStringLiteral("Settings/") + EncodeText(QStringLiteral("Duration"));
    case Setting::DialogFolder:
        return QStringLiteral("Settings/LastFolder");
    }
    return {};
}

QString readSetting(Setting setting) {
    const auto store = platform().settings();
    if (!store)
        return {};
    const QString value = store->value(settingKey(setting)).toString();
    return isScrambled(setting) ? DecodeText(value) : value;
}

bool writeSetting(Setting setting, const QString& value) {
    const auto store = platform().settings();
    if (!store)
        return false;
    store->setValue(settingKey(setting), isScrambled(setting) ? EncodeText(value) : value);
    // Written out before the status is read, so a store that cannot be written reports it here
    // rather than later.
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace orv
