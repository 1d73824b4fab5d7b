#pragma once

#include <QByteArray>

namespace orv {

// On Wayland a window comes forward only with a token the compositor issued for something the
// user did; the desktop hands one to each start it launches (XDG_ACTIVATION_TOKEN). A later
// start that hands its reading over sends its token with it, and the running copy comes forward
// with that.

// The token the desktop gave this start; empty when none, or when it does not look like one.
QByteArray desktopActivationToken();

// Puts a token where the toolkit looks for one when a window next asks to come forward, on
// Wayland only (elsewhere it would be handed down to the programs this one starts).
void useActivationToken(const QByteArray& token);

} // namespace orv
