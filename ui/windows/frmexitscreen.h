#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

class WindowManager;

// This program's own page on the maker's site, sent along with a referral.
QUrl programPageAddress();

// What the refer-a-friend form sends, as the user left it.
struct ReferralValues {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The referral page with the form's values as its parameters, each value percent-encoded so
// that no character typed into the form can add or change a parameter.
QUrl referralAddress(const ReferralValues& values);

} // namespace orv

// The last window of every run: the maker's other programs, a refer-a-friend form and an
// appeal to visit the forum. Closing it, by Exit or otherwise, ends the program.
class frmExitScreen final : public QWidget {
    Q_OBJECT
public:
    ~frmExitScreen() override;

    // The four appeals to visit the forum, one of which each run shows.
    static QStringList appeals();

public slots:
    void Form_Load();
    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only the window manager makes one.
    friend class orv::WindowManager;
    frmExitScreen();

    void buildReferFrame();
    void buildQuilloraFrame();
    QString placeholderOf(QObject* field) const;
    QString valueOf(QObject* field) const;
    void setTextOf(QObject* field, const QString& text);
    bool refuseSpace(QObject* field);

    QLabel* picExitScreenIcon_ = nullptr;
    QLabel* lblExitScreenCaption_ = nullptr;
    QLabel* Label2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEmail_ = nullptr;
    QLineEdit* txtFriendName_ = nullptr;
    QLineEdit* txtFriendEmail_ = nullptr;
    QPlainTextEdit* txtMessage_ = nullptr;
    QPushButton* cmdSubmit_ = nullptr;
};
