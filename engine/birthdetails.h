#pragma once

#include "engine/refusal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

struct BirthDetails {
    QString name; // trimmed
    qint16 date = 0;
    QString month;
    qint16 year = 0;
};

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

// The three date lists, in the order the main window adds them. Positions matter: month
// position 0 is January and day position p is day p + 1.
const QStringList& monthEntries();
const QStringList& dayEntries();
const QStringList& yearEntries();

// The refusals' English texts, marked for the catalogues; a refusal carries them translated.
inline constexpr char kOnlyAlphabetSource[] =
    QT_TRANSLATE_NOOP("orv::BirthDetails", "Please Enter Only Alphabet !");
inline constexpr char kEnterNameSource[] =
    QT_TRANSLATE_NOOP("orv::BirthDetails", "Please Enter Your Name !");
inline constexpr char kFebruarySource[] =
    QT_TRANSLATE_NOOP("orv::BirthDetails", "Please Enter Correct Date Or Month!");
//: The same message as the one above, which has no blank before the mark; word both alike.
inline constexpr char kThirtyDaySource[] =
    QT_TRANSLATE_NOOP("orv::BirthDetails", "Please Enter Correct Date Or Month !");

inline const QString kOnlyAlphabetMessage = QString::fromLatin1(kOnlyAlphabetSource);
inline const QString kEnterNameMessage = QString::fromLatin1(kEnterNameSource);
inline const QString kFebruaryMessage = QString::fromLatin1(kFebruarySource);
inline const QString kThirtyDayMessage = QString::fromLatin1(kThirtyDaySource);

struct KeyFilterResult {
    int code = 0; // what reaches the name field; 0 when the key is discarded
    std::optional<Refusal> refusal;
};

// The name field's keystroke filter: letters come out upper case, Backspace, Enter and
// space pass, anything else is refused.
KeyFilterResult filterNameKey(int code);

// The date and name rules, in order; the first that fails is returned.
std::optional<Refusal> validateBirthDetails(const QString& untrimmedName, const QString& yearText,
                                            int monthPosition, int dayPosition);

} // namespace orv
