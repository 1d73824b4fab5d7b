#include "app/activation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace orv {
namespace {

constexpr char kVariable[] = "XDG_ACTIVATION_TOKEN";
// Tokens are short; anything longer was not written by a start of this program.
constexpr qint64 kMaxTokenBytes = 1024;

QString tokenPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.activation"));
}

// A token is printable ASCII without blanks; it goes into the environment as it is.
bool plausible(const QByteArray& token) {
    if (token.isEmpty() || token.size() > kMaxTokenBytes)
        return false;
    for (const char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

} // namespace

void passActivationToken(const QString& folder) {
    const QByteArray token = qgetenv(kVariable);
    if (!plausible(token) || folder.isEmpty())
        return;
    QFile file(tokenPath(folder));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(token);
}

QByteArray takeActivationToken(const QString& folder) {
    if (folder.isEmpty())
        return {};
    QFile file(tokenPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray token = file.read(kMaxTokenBytes + 1).trimmed();
    file.close();
    // Used once, whatever it holds.
    file.remove();
    return plausible(token) ? token : QByteArray();
}

void useActivationToken(const QByteArray& token) {
    // Qt's Wayland shell reads the variable when a window asks to be activated, and clears it.
    if (plausible(token) && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv(kVariable, token);
}

} // namespace orv
