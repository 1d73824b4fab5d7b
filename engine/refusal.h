#pragma once

#include <QString>

namespace orv {

enum class MessageIcon { None, Information, Critical };

// A message the user must acknowledge before going on, as an input rule refused something.
struct Refusal {
    QString text;
    MessageIcon icon = MessageIcon::None;
    bool focusName = false; // whether the name field takes the focus afterwards

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

} // namespace orv
