#pragma once

#include <QComboBox>

// A drop-down list that tells when its drop-down closes.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dropDown() const;
};
