#pragma once

#include <QDialog>

// The about box: the program's name and version, what it does, and two links to the maker.
// Shown modal over the window that opens it; Enter, Escape and OK close it.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
};
