#include "ui/controls/highcontrast.h"

#include "ui/controls/focusring.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

namespace orv::style {
namespace {

const char* const kOwnColours = "orvKeepsOwnColours";

bool namesHighContrast(const QString& name) {
    return name.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

// The GTK theme GTK itself would choose: the environment's, else the user's settings file.
QString gtkThemeName() {
    const QString forced = qEnvironmentVariable("GTK_THEME");
    if (!forced.isEmpty())
        return forced.section(QLatin1Char(':'), 0, 0);
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("gtk-3.0/settings.ini"));
    if (!QFile::exists(file))
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Settings/gtk-theme-name")).toString();
}

// Every colour of `palette`, held by the widget as its own, so none comes from its parent. A
// window in the background keeps the colours of one in front: some desktops fade the text of
// inactive windows below what high contrast asks, and the exit screen opens in the background.
QPalette ownedWhole(QPalette palette) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
    }
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

void giveDesktopColours(QWidget* w, const QPalette& desktop) {
    if (w->property(kOwnColours).toBool())
        return;
    w->setPalette(ownedWhole(desktop));
    // Styles mark the focus of lists and fields in the palette's highlight, which the program's
    // navy made plain; the desktop's may sit close to the edge drawn without the focus. The ring
    // shows on any colours. A link shows its focus by filling itself instead.
    if ((w->focusPolicy() & Qt::TabFocus) && !w->inherits("LinkLabel") &&
        !w->findChild<QWidget*>(QStringLiteral("qt_focus_ring"), Qt::FindDirectChildrenOnly))
        markFocus(w);
    for (QObject* child : w->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            giveDesktopColours(widget, desktop);
    }
}

} // namespace

bool highContrastAsked() {
    if (const QStyle* style = QApplication::style(); style && namesHighContrast(style->name()))
        return true;
    // Read once: GTK itself reads its theme once, at start-up.
    static const bool gtkAsks = namesHighContrast(gtkThemeName());
    return gtkAsks;
}

void followHighContrast(QWidget* window) {
    if (!highContrastAsked())
        return;
    giveDesktopColours(window, QApplication::palette());
}

void keepOwnColours(QWidget* control) {
    control->setProperty(kOwnColours, true);
}

} // namespace orv::style
