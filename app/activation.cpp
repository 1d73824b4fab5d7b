#include "app/activation.h"

#include "app/handovermessage.h"

#include <QGuiApplication>

namespace orv {
namespace {

constexpr char kVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

QByteArray desktopActivationToken() {
    const QByteArray token = qgetenv(kVariable);
    return isPlausibleToken(token) ? token : QByteArray();
}

void useActivationToken(const QByteArray& token) {
    // Qt's Wayland shell reads the variable when a window asks to be activated, and clears it.
    if (isPlausibleToken(token) &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv(kVariable, token);
}

} // namespace orv
