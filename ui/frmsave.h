#pragma once

#include <QDialog>

// The report window: the current reading as formatted text, with Save and Print.
class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);
};
