#pragma once

#include <QDialog>

class LinkLabel;
class QPushButton;
class QTextEdit;

namespace orv {
class WindowManager;
}

// The report window: the current reading as formatted text, with live web addresses, Save
// and Print. Composed afresh each time it is created.
class frmSave final : public QDialog {
    Q_OBJECT
public:
    // The report is of the reading on the manager's windows.
    frmSave(const orv::WindowManager& windows, QWidget* parent);
    ~frmSave() override;

    QTextEdit* RTB = nullptr;
    LinkLabel* Label14 = nullptr;
    LinkLabel* Label1 = nullptr;
    LinkLabel* Label8 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;

public slots:
    void Form_Load();
    void cmdSave_Click();
    void cmdPrint_Click();
    void Form_Unload();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();

    const orv::WindowManager& windows_;
};
