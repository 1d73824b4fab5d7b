#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// On Wayland a window comes forward only with a token the compositor issued for something the
// user did; the desktop hands one to each start it launches (XDG_ACTIVATION_TOKEN). A later
// start that hands its reading over passes its token on to the running copy through the
// private instance folder, and the running copy comes forward with it.

// The later start's end: leaves its token, if it was given one, in folder.
void passActivationToken(const QString& folder);

// The running copy's end: takes the token left in folder (it is used once); empty when there
// is none.
QByteArray takeActivationToken(const QString& folder);

// Puts a token where the toolkit looks for one when a window next asks to come forward, on
// Wayland only (elsewhere it would be handed down to the programs this one starts).
void useActivationToken(const QByteArray& token);

} // namespace orv
