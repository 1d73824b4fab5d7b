#pragma once

#include "ui/controls/datelist.h"

#include <QMainWindow>

class LinkLabel;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace orv {
class WindowManager;
}

// The main window: the name and date of birth, Generate, Open, Exit, the menus and the maker's
// offers. Hidden, never closed, while a reading is on screen, so its inputs survive.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    ~frmMain() override;

    // The inputs, for the Open command and the report.
    QLineEdit* txtName() const { return txtName_; }
    QComboBox* cmbDate() const { return cmbDate_; }
    QComboBox* cmbMonth() const { return cmbMonth_; }
    QComboBox* cmbYear() const { return cmbYear_; }

    // Brings the co-branding offer, or else the full-branding one, in front of the other.
    void bringOfferForward(bool coBrand);

public slots:
    void Form_Load();
    void cmdStavemancy_Click();
    void mnuGenerateStavemancy_Click();
    void cmdOpen_Click();
    void mnuPreviouslySavedStavemancy_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only the window manager makes one.
    friend class orv::WindowManager;
    explicit frmMain(orv::WindowManager& windows);

    void buildLayout();
    void buildMenus();
    void Form_Unload();
    bool ValidateBirthDetails();
    void FindSunSign();
    void txtName_KeyPress(int& KeyAscii);
    bool filterTyped(const QString& text, QString& accepted);

    orv::WindowManager& windows_;
    QLineEdit* txtName_ = nullptr;
    DateList* cmbDate_ = nullptr;
    DateList* cmbMonth_ = nullptr;
    DateList* cmbYear_ = nullptr;
    QPushButton* cmdStavemancy_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    LinkLabel* lblCobrand_ = nullptr;
    LinkLabel* lblFullBrand_ = nullptr;
    bool shownBefore_ = false;
};
