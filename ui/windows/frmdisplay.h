#pragma once

#include "ui/windows/readingtabs.h"

#include <QMainWindow>

#include <array>

class PictureBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orv {
class WindowManager;
}

// The reading window: the sun sign's rune stone and tarot card on one tab, the favourable
// planet's on the other. Generate builds it afresh for each reading; Back unloads it.
class frmDisplay final : public QMainWindow {
    Q_OBJECT
public:
    ~frmDisplay() override;

    // Generate: puts one sign's row into the value controls, texts as they are, pictures by
    // their 1-based index (a missing picture leaves the box as it was).
    void showProfile(const orv::SignProfile& profile);
    // What a value control shows, by its place in the reading table (empty for a picture). A
    // paragraph box gives its line breaks as "\n".
    QString fieldText(int field) const;

public slots:
    void Form_Load();
    void cmdBack_Click();
    void mnuFileBack_Click();
    void cmdPrint_Click();
    void mnuPrint_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One value control of the reading table: a label, a paragraph box or a picture box.
    struct FieldControl {
        QLabel* label = nullptr;
        QPlainTextEdit* paragraph = nullptr;
        PictureBox* picture = nullptr;
    };

    // Only the window manager makes one.
    friend class orv::WindowManager;
    explicit frmDisplay(orv::WindowManager& windows);

    void buildLayout();
    QWidget* buildTab(int tab);
    void buildMenus();
    void Form_Unload();
    QWidget* field(const char* control) const;

    orv::WindowManager& windows_;
    QTabWidget* SSTab1_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    std::array<FieldControl, orv::kReadingFieldCount> fields_{};
    bool closingForBack_ = false;
    bool shownBefore_ = false;
};
