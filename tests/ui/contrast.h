#pragma once

// Contrast between colours, and the desktop palettes the windows are tried under.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace uitest {

inline double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The usual contrast ratio of two colours, 1 to 21.
inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette the tests start with: the default look, or the desktop's under a platform theme.
inline const QPalette& standardPalette() {
    static const QPalette palette = QApplication::palette();
    return palette;
}

// The style the tests start with, by name.
inline const QString& startingStyle() {
    static const QString name = QApplication::style()->name();
    return name;
}

inline QPalette darkPalette() {
    // Close to GTK's Adwaita dark as Qt's gtk3 theme reports it.
    QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(64, 64, 64));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(53, 132, 228));
    p.setColor(QPalette::PlaceholderText, QColor(145, 145, 144));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

inline QPalette highContrastPalette() {
    // White and yellow on black, as the desktops' high-contrast schemes have it.
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::yellow);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, Qt::yellow);
    p.setColor(QPalette::PlaceholderText, QColor(192, 192, 192));
    return p;
}

// A look the windows are tried under: a Qt style with a palette.
struct Look {
    std::string name;
    QString style;
    QPalette palette;
};

// Puts a look on the whole application, as the desktop or QT_STYLE_OVERRIDE would.
inline void applyLook(const Look& look) {
    QApplication::setStyle(look.style);
    QApplication::setPalette(look.palette);
}

// The default look every other is held against: Fusion with its own palette.
inline Look defaultLook() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    Look look{"default", QStringLiteral("Fusion"), fusion->standardPalette()};
    delete fusion;
    return look;
}

// Qt styles users run the program under: Qt's own, and the Adwaita family from adwaita-qt6
// (QT_STYLE_OVERRIDE=Adwaita-Dark is a common way to dark Qt programs on GNOME). Each comes
// with the palette it brings.
inline const char* const kStyles[] = {"Fusion",
                                      "Windows",
                                      "Adwaita",
                                      "Adwaita-Dark",
                                      "Adwaita-HighContrast",
                                      "Adwaita-HighContrastInverse"};

// Every look to try besides the default: the desktop the test was started under (a platform
// theme's palette and style), dark and high-contrast palettes, and every style above.
inline std::vector<Look> otherLooks() {
    std::vector<Look> looks{{"desktop", startingStyle(), standardPalette()},
                            {"dark", QStringLiteral("Fusion"), darkPalette()},
                            {"high contrast", QStringLiteral("Fusion"), highContrastPalette()}};
    for (const char* name : kStyles) {
        QStyle* style = QStyleFactory::create(QString::fromLatin1(name));
        if (!style) {
            ADD_FAILURE() << "the style " << name << " is not installed (adwaita-qt6)";
            continue;
        }
        looks.push_back({name, QString::fromLatin1(name), style->standardPalette()});
        delete style;
    }
    return looks;
}

} // namespace uitest
