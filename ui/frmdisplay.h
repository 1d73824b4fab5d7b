#pragma once

#include <QMainWindow>

class QImage;
class QTabWidget;

// The reading window: the sun sign's rune stone and tarot card on one tab, the favourable
// planet's on the other. Generate builds it afresh for each reading; Back unloads it.
class frmDisplay final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget* parent = nullptr);
    ~frmDisplay() override;

    // The loaded reading window, or nullptr. With create, a missing one is built (not shown).
    static frmDisplay* current(bool create = false);

    // Generate fills the value controls through these, by control name. A text box keeps the
    // paragraph's line breaks as "\n".
    void setFieldText(const QString& control, const QString& text);
    void setFieldPicture(const QString& control, const QImage& picture, const QString& shows);

public slots:
    void Form_Load();
    void cmdBack_Click();
    void mnuFileBack_Click();
    void cmdPrint_Click();
    void mnuPrint_Click();
    void Label61_Click();
    void lblFullBrand_Click();
    void lblCobrand_Click();
    void Label19_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuDonate_Click();
    void mnuMakeMoneyOnline_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void Form_Unload();

    QTabWidget* SSTab1_ = nullptr;
    bool closingForBack_ = false;
    bool shownBefore_ = false;
};
