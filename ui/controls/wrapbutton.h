#pragma once

#include <QPushButton>

// A push button whose caption wraps over as many lines as the button's width needs.
class WrapButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
