#include "ui/controls.h"

#include "ui/linklabel.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QPushButton>

namespace orv::controls {

QWidget* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour) {
    auto* result = new QWidget(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    style::setBackground(result, colour);
    return result;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at, const QFont& font,
              const QColor& colour) {
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    style::setForeground(result, colour);
    result->setText(text);
    result->move(at);
    result->adjustSize();
    return result;
}

QLabel* boxLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                 const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setTextFormat(Qt::PlainText);
    result->setWordWrap(true);
    result->setAlignment(alignment);
    result->setFont(font);
    style::setForeground(result, colour);
    result->setText(text);
    result->setGeometry(geometry);
    return result;
}

LinkLabel* linkLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                     qreal points, const QColor& colour, Qt::Alignment alignment) {
    auto* result = new LinkLabel(text, points, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAlignment(alignment);
    style::setForeground(result, colour);
    if (geometry.size().isEmpty()) {
        result->move(geometry.topLeft());
        result->adjustSize();
    } else {
        result->setWordWrap(true);
        result->setGeometry(geometry);
    }
    return result;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    qreal points) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFont(style::verdana(points, true));
    QPalette palette = result->palette();
    palette.setColor(QPalette::Button, style::kSilver);
    result->setPalette(palette);
    result->setGeometry(geometry);
    return result;
}

} // namespace orv::controls
