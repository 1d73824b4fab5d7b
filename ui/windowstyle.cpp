#include "ui/windowstyle.h"

#include "engine/imagecatalog.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <cmath>

namespace orv::style {

QColor buttonFace() {
    const QColor desktop = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Blue on it must read at 4.5:1 at least: a relative luminance of 0.5 or more.
    const auto linear = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(desktop.redF()) + 0.7152 * linear(desktop.greenF()) +
                            0.0722 * linear(desktop.blueF());
    return luminance >= 0.5 ? desktop : QColor(240, 240, 240);
}

QString verdanaFamily() {
    // Asked once: a family that is missing would otherwise send every size and weight through
    // the font matcher's fallback at start-up.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

QFont verdana(qreal points, bool bold, bool underline) {
    QFont font(verdanaFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFace(QWidget* button, const QColor& face) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, kBlack);
    palette.setColor(QPalette::Highlight, kNavy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    button->setPalette(palette);
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void makeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(kWindowTitle);
    // Where the application has an icon (start-up gives it one) a window shows that one; one
    // of its own would be handed to the window system again in every size.
    if (QApplication::windowIcon().isNull())
        window->setWindowIcon(programIcon());
}

void fixClientSize(QMainWindow* window, QSize client) {
    window->centralWidget()->setFixedSize(client);
    int menuHeight = 0;
    if (QMenuBar* bar = window->menuBar(); bar && !bar->isNativeMenuBar()) {
        menuHeight = bar->heightForWidth(client.width());
        if (menuHeight <= 0)
            menuHeight = bar->sizeHint().height();
    }
    window->setFixedSize(client.width(), client.height() + menuHeight);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace orv::style
