#pragma once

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
namespace orv::controls {

// An untitled panel filled with one colour.
QWidget* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour);

// A one-line label that grows to fit its caption, placed by its top-left corner.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at, const QFont& font,
              const QColor& colour);

// A word-wrapped label confined to its box; text beyond the box is cut off.
QLabel* boxLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                 const QFont& font, const QColor& colour, Qt::Alignment alignment);

// A link label in a box (word-wrapped) or, with an empty size, sized to its one-line caption.
LinkLabel* linkLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                     qreal points, const QColor& colour, Qt::Alignment alignment);

// A silver push button in Verdana bold.
QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    qreal points);

// A menu command calling a handler of the window.
template <typename Window>
QAction* item(QWidget* menu, Window* window, const char* name, const QString& text,
              void (Window::*handler)()) {
    auto* action = new QAction(text, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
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
