#pragma once

#include <QComboBox>

// A drop-down list that makes its drop-down the first time it opens. A plain list makes it as
// soon as its font, colours or style change, which start-up does to every date list, so
// start-up would build three drop-downs nobody has opened yet.
class DateList final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // Whether the drop-down is open; asking does not make it.
    bool isDroppedDown() const;
    void showPopup() override;

signals:
    void dropDownHidden();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dropDown() const;

    // Font, colour or style changes the drop-down has not been given yet.
    bool fontOwed_ = false;
    bool paletteOwed_ = false;
    bool styleOwed_ = false;
};
