#pragma once

#include <QLabel>

// A label that opens something when clicked: pointing-hand cursor and a clicked() signal.
// Link labels are bold and underlined; a caller may give a clickable heading its own font.
// The keyboard reaches it with Tab and follows it with Enter or Space; screen readers announce
// it as a link whose press action follows it.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, qreal points, QWidget* parent);

    // Follows the link, as a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
