#include "ui/windows/frmmain.h"

#include "engine/birthdetails.h"
#include "engine/modstavemancy.h"
#include "engine/signprofile.h"
#include "engine/sunsign.h"
#include "platform/platform.h"
#include "platform/translation.h"
#include "ui/controls/accessibles.h"
#include "ui/controls/focusring.h"
#include "ui/controls/highcontrast.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/opencommand.h"
#include "ui/windows/readingdrop.h"
#include "ui/windows/windowmanager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

// Knows, until the events of the moment are handled, that a list's drop-down has just closed.
class OpenListWatch final : public QObject {
public:
    using QObject::QObject;

    void watch(DateList* list) {
        connect(list, &DateList::dropDownHidden, this, [this] {
            if (justClosed_)
                return;
            justClosed_ = true;
            QTimer::singleShot(0, this, [this] { justClosed_ = false; });
        });
    }
    bool justClosed() const { return justClosed_; }

private:
    bool justClosed_ = false;
};

// Enter on its own, from either key.
bool isGenerateKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

frmMain::frmMain(orv::WindowManager& windows) : windows_(windows) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    orv::accessibility::install();
    orv::style::makeFixedWindow(this);
    setFont(orv::style::verdana(8.25));
    buildLayout();
    buildMenus();
    orv::style::fixClientSize(this, orv::twipRect(0, 0, 7335, 4695).size());

    txtName_->installEventFilter(this);
    // Generate is also the window's cancel button: Escape runs it wherever the focus is, except
    // that an open date list takes Escape to close itself and nothing more. Depending on the
    // desktop the list closes before or after the window's Escape comes round, so both count.
    auto* lists = new OpenListWatch(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this, lists] {
        for (DateList* list : {cmbDate_, cmbMonth_, cmbYear_}) {
            if (list->isDroppedDown()) {
                list->hidePopup();
                return;
            }
        }
        if (!lists->justClosed())
            cmdStavemancy_->click();
    });
    for (DateList* list : {cmbDate_, cmbMonth_, cmbYear_}) {
        lists->watch(list);
        list->installEventFilter(this);
    }

    orv::acceptReadingDrops(windows_, this);
    Form_Load();
    orv::style::followHighContrast(this);
    orv::style::showFocusOnReturn(this);
    txtName_->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::bringOfferForward(bool coBrand) {
    LinkLabel* front = coBrand ? lblCobrand_ : lblFullBrand_;
    LinkLabel* behind = coBrand ? lblFullBrand_ : lblCobrand_;
    front->raise();
    // Only the offer in sight is in the keyboard order.
    front->setFocusPolicy(Qt::TabFocus);
    behind->setFocusPolicy(Qt::NoFocus);
}

void frmMain::Form_Load() {
    // Each month shows in the shown language and carries its English name, which is what a
    // reading stores, so a reading saved under one language opens under every other.
    const QStringList& months = orv::monthEntries();
    for (int month = 0; month < months.size(); ++month)
        cmbMonth_->addItem(orv::shownMonthName(month), months.at(month));
    // Days and years likewise show in the language's digits and carry the Western ones.
    const auto fillNumbers = [](DateList* list, const QStringList& numbers) {
        for (const QString& number : numbers)
            list->addItem(orv::shownNumber(number), number);
    };
    fillNumbers(cmbDate_, orv::dayEntries());
    fillNumbers(cmbYear_, orv::yearEntries());
    cmbDate_->setCurrentIndex(0);
    cmbMonth_->setCurrentIndex(0);
    cmbYear_->setCurrentIndex(0);
}

void frmMain::cmdStavemancy_Click() {
    if (!ValidateBirthDetails())
        return;
    modStavemancy::strName = txtName_->text().trimmed();
    modStavemancy::intYear = qint16(cmbYear_->currentData().toString().trimmed().toInt());
    modStavemancy::strMonth = cmbMonth_->currentData().toString();
    modStavemancy::intDate = qint16(cmbDate_->currentData().toString().trimmed().toInt());
    FindSunSign();
    // Hides this window and shows the reading.
    windows_.showReading(orv::profileForSign(modStavemancy::strSunSign));
}

void frmMain::mnuGenerateStavemancy_Click() {
    cmdStavemancy_Click();
}

void frmMain::cmdOpen_Click() {
    orv::OpenSavedReadingCommand(this);
}

void frmMain::mnuPreviouslySavedStavemancy_Click() {
    cmdOpen_Click();
}

void frmMain::cmdExit_Click() {
    close();
}

void frmMain::mnuExit_Click() {
    cmdExit_Click();
}

void frmMain::mnuAbout_Click() {
    windows_.runAboutBox(this);
}

void frmMain::Form_Unload() {
    windows_.showExitScreen();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // A focused push button takes Enter itself; anywhere else Enter means Generate.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        cmdStavemancy_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        orv::style::centreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

bool frmMain::ValidateBirthDetails() {
    const auto refusal =
        orv::validateBirthDetails(txtName_->text(), cmbYear_->currentData().toString(),
                                  cmbMonth_->currentIndex(), cmbDate_->currentIndex());
    if (!refusal)
        return true;
    orv::showMessage(this, refusal->text, refusal->icon);
    if (refusal->focusName)
        txtName_->setFocus();
    return false;
}

void frmMain::FindSunSign() {
    const QString sign = orv::sunSignFor(cmbMonth_->currentIndex(), cmbDate_->currentIndex());
    if (!sign.isEmpty())
        modStavemancy::strSunSign = sign;
}

void frmMain::txtName_KeyPress(int& KeyAscii) {
    const orv::KeyFilterResult result = orv::filterNameKey(KeyAscii);
    if (result.refusal)
        orv::showMessage(this, result.refusal->text, result.refusal->icon);
    KeyAscii = result.code;
}

// Runs typed text through the name filter; false (after its message) when it is refused.
bool frmMain::filterTyped(const QString& text, QString& accepted) {
    accepted.clear();
    for (const QChar character : text) {
        int code = character.unicode();
        txtName_KeyPress(code);
        if (code == 0)
            return false;
        accepted.append(QChar(code));
    }
    return true;
}

// Every typed character goes through the name filter, whether it comes from a key or from an
// input method (accents, compose keys). Keys that type nothing (arrows, Home, Delete) and the
// keys the window handles itself (Tab, Escape) are left alone.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the name field or on a closed date list runs Generate here, before the control
    // or a frame round it can take the key: under GTK's platform theme a list opens on Enter
    // and the details frame swallows it, as both do with Space elsewhere.
    if (event->type() == QEvent::KeyPress && isGenerateKey(static_cast<QKeyEvent*>(event))) {
        const auto* list = qobject_cast<DateList*>(watched);
        const bool input = watched == txtName_ || watched == cmbDate_ || watched == cmbMonth_ ||
                           watched == cmbYear_;
        if (input && !(list && list->isDroppedDown())) {
            cmdStavemancy_->click();
            return true;
        }
    }
    if (watched != txtName_)
        return QMainWindow::eventFilter(watched, event);
    QString accepted;
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty()) {
            if (!filterTyped(input->commitString(), accepted))
                accepted.clear();
            input->setCommitString(accepted, input->replacementStart(), input->replacementLength());
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    // The desktop sends Enter with the text "\r", which is no name character but Generate.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        break;
    }
    if (key->text().isEmpty())
        return false;
    // Alt with a key is an access key, never a character.
    if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier)
        return true;
    if (!filterTyped(key->text(), accepted))
        return true;
    if (accepted == key->text())
        return false;
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), accepted, key->isAutoRepeat(),
                      quint16(key->count()));
    QCoreApplication::sendEvent(txtName_, &changed);
    return true;
}
