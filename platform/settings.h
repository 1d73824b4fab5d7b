#pragma once

#include <QString>

namespace orv {

// Every value the program keeps between runs has its key and form here, and nowhere else. They
// live in the desktop's settings store (platform().settings()), under the keys and in the forms
// earlier versions wrote, so an upgrade loses nothing.
enum class Setting {
    // The date of the last update reminder, as text. Its name and value are scrambled as the
    // saved readings are (EncodeText).
    ReminderDate,
    // The folder the file dialogs last chose a file in.
    DialogFolder,
};

// The key a setting is stored under, group included.
QString settingKey(Setting setting);

// The stored value; empty when it or the store is missing.
QString readSetting(Setting setting);

// Stores a value; false when the store is missing or did not take it.
bool writeSetting(Setting setting, const QString& value);

} // namespace orv
