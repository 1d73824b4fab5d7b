#pragma once

#include <QDialog>

class LinkLabel;
class QPushButton;
class QTextEdit;

// The report window: the current reading as formatted text, with live web addresses, Save
// and Print. Composed afresh each time it is created.
class frmSave final : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);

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
    void Label1_Click();
    void Label14_Click();
    void Label8_Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    LinkLabel* makeLinkLabel(const char* name, const QString& caption, const QRect& at);
};
