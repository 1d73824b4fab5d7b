#pragma once

#include <QLabel>

// A label that opens something when clicked: pointing-hand cursor and a clicked() signal.
// Link labels are bold and underlined; a caller may give a clickable heading its own font.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, qreal points, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
