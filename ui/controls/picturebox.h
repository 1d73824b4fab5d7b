#pragma once

#include <QImage>
#include <QLabel>

// A picture box: light green, a flat one-pixel border, and it takes the size of the picture it
// is given (plus the border), keeping its top-left corner. Without a picture it keeps the size
// it was laid out with.
class PictureBox final : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QImage& picture);
    // What the box shows; null before the first picture.
    const QImage& picture() const { return picture_; }

private:
    QImage picture_;
};
