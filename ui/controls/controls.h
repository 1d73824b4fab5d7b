#pragma once

#include "ui/controls/windowstyle.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QString>

class LinkLabel;
class QLabel;
class QPushButton;
class QWidget;

// Small builders for the windows' fixed layouts: every control gets its name, place and look.
// Each takes its fields by name, so a call reads as the layout table it comes from.
namespace orv::controls {

// An untitled panel filled with one colour.
QWidget* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour);

// A plain-text label. In a box it is word-wrapped and cut off at the box's edges; without one
// it is a single line sized to its text, placed by its top-left corner.
struct Label {
    const char* name = "";
    QString text{};
    QRect box{};
    QPoint at{};
    QFont font{};
    QColor colour = style::kBlack;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool heading = false; // a section title, announced as a heading
};
QLabel* label(QWidget* parent, const Label& wanted);

// A link label (bold, underlined, a pointing hand), in a box or sized to its text as above.
struct Link {
    const char* name = "";
    QString text{};
    QRect box{};
    QPoint at{};
    qreal points = 8.25;
    QColor colour = style::kDarkGreen;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};
LinkLabel* linkLabel(QWidget* parent, const Link& wanted);

// A push button, silver in Verdana bold unless told otherwise; an invalid face keeps the
// desktop's own button colour.
struct Button {
    const char* name = "";
    QString text{};
    QRect box{};
    QFont font = style::verdana(8.25, true);
    QColor face = style::kSilver;
};
QPushButton* button(QWidget* parent, const Button& wanted);

// A menu command; the window connects it.
inline QAction* item(QWidget* menu, const char* name, const QString& text) {
    auto* action = new QAction(text, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

// A menu command calling a handler of the window.
template <typename Window>
QAction* item(QWidget* menu, Window* window, const char* name, const QString& text,
              void (Window::*handler)()) {
    QAction* action = item(menu, name, text);
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

inline QMenu* menu(QMenuBar* bar, const char* name, const QString& title) {
    auto* result = new QMenu(title, bar);
    result->setObjectName(QString::fromLatin1(name));
    result->menuAction()->setObjectName(QString::fromLatin1(name));
    bar->addMenu(result);
    return result;
}

inline void separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace orv::controls
