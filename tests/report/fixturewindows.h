/*
 * A test widget with a public name box, date, month and year lists, a reading pointer and a
 * cmdStavemancy_Click slot.
 */
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

class FixtureMain final : public QWidget {
    Q_OBJECT
public:
    FixtureMain();
    ~FixtureMain() override;
    QLineEdit* txtName;
    QComboBox *cmbDate, *cmbMonth, *cmbYear;
    QWidget* reading = nullptr;
public slots:
    void cmdStavemancy_Click();
};
