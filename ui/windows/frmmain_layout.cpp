// The main window's controls, menus and keyboard order.
#include "ui/windows/frmmain.h"

#include "ui/controls/controls.h"
#include "ui/controls/datelist.h"
#include "ui/controls/focusring.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/controls/wrapbutton.h"
#include "ui/windows/windowparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace orv;
namespace c = orv::controls;
namespace s = orv::style;

namespace {

// The name field and the date lists: light green with dark teal bold text.
void styleInput(QWidget* input, const char* name, QRect geometry) {
    input->setObjectName(QString::fromLatin1(name));
    input->setFont(s::verdana(8.25, true));
    QPalette palette = input->palette();
    // Setting Base, Button and Window alike covers whichever of them the desktop style paints a
    // line edit's field or a closed combo box's face with.
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, s::kLightGreen);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, s::kDarkTeal);
    // The focus mark and the selection, readable on light green on any desktop.
    palette.setColor(QPalette::Highlight, s::kNavy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    input->setPalette(palette);
    s::useOwnStyle(input);
    input->setGeometry(geometry);
}

// Each date list gets the name field's look; its entries are added later, by Form_Load.
DateList* dateList(QWidget* parent, const char* name, QRect geometry) {
    auto* list = new DateList(parent);
    styleInput(list, name, geometry);
    return list;
}

} // namespace

// Places are in twips through twipRect, and a child's place is relative to its parent. For
// example, Frame3 is placed at 840 inside Frame1, which starts 600 down the client, so Frame3
// starts 1440 twips down the window.
void frmMain::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    s::setBackground(client, s::kLightGreen);
    setCentralWidget(client);

    // Frame2 ends at 615 but Frame1 starts at 600, so they overlap by 15 twips. Frame1 is created
    // later, so it is stacked above Frame2 across that strip.
    QWidget* frame2 = c::panel(client, "Frame2", twipRect(0, 0, 7335, 615), s::kLightOrange);
    parts::forumBanner(frame2, twipRect(75, 120, 7140, 585));

    QWidget* frame1 = c::panel(client, "Frame1", twipRect(0, 600, 7335, 2415), s::kLightGreen);
    c::label(frame1, {.name = "Label7",
                      .text = tr("Welcome to Kestra Orvalin. This software aims to give you a "
                                 "better idea about the relationship of your sun sign with "
                                 "the Tarot Cards and Runes Stones."),
                      .box = twipRect(600, 120, 6375, 615),
                      .font = s::verdana(8.25, true),
                      .colour = s::kBlue,
                      .alignment = Qt::AlignHCenter | Qt::AlignTop});

    // Open sits left of the details frame with the same top (840) and height (1455): it ends at
    // 120 + 1575 = 1695, leaving 105 twips before the frame at 1800.
    cmdOpen_ =
        new WrapButton(tr("Click Here To Open Previously Saved Orvalin Interpretation"), frame1);
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen_->setFont(s::verdana(9, true));
    s::setFace(cmdOpen_, s::kSilver);
    s::markFocus(cmdOpen_);
    cmdOpen_->setGeometry(twipRect(120, 840, 1575, 1455));

    // 1800 + 5415 = 7215 leaves 120 twips to the 7335 edge, the same margin Open keeps on the
    // left.
    auto* frame3 = new QGroupBox(tr("Enter Your Details"), frame1);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setFont(s::verdana(8.25, true));
    s::setBackground(frame3, s::kLightOrange);
    s::setForeground(frame3, s::kBlack);
    s::useOwnStyle(frame3);
    frame3->setGeometry(twipRect(1800, 840, 5415, 1455));

    // The captions of the details frame: black, bold for the two rows, underlined above the lists.
    const QFont bold = s::verdana(8.25, true);
    const QFont underlined = s::verdana(8.25, false, true);
    // font is held by reference, so bold and underlined must stay in scope while captions is in
    // use.
    const struct {
        const char* name;
        const char* text;
        int left, top;
        const QFont& font;
    } captions[] = {
        {"Label1", QT_TRANSLATE_NOOP("frmMain", "Name:-"), 120, 360, bold},
        {"Label4", QT_TRANSLATE_NOOP("frmMain", "Date"), 1800, 720, underlined},
        {"Label5", QT_TRANSLATE_NOOP("frmMain", "Month"), 3000, 720, underlined},
        {"Label6", QT_TRANSLATE_NOOP("frmMain", "Year"), 4560, 720, underlined},
        {"Label3", QT_TRANSLATE_NOOP("frmMain", "Date Of Birth:-"), 120, 1080, bold},
    };
    // made keeps the captions' order. Indexes 0 to 3 (name, Date, Month, Year) must stay in step
    // with the spoken table below. "Date Of Birth:-" comes last so that it falls outside that
    // pairing.
    QLabel* made[std::size(captions)] = {};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        // The texts are marked with QT_TRANSLATE_NOOP under the context "frmMain" and only
        // translated here. tr in this class looks them up under that same context.
        made[i] = c::label(frame3, {.name = captions[i].name,
                                    .text = tr(captions[i].text),
                                    .at = twipPoint(captions[i].left, captions[i].top),
                                    .font = captions[i].font});
    }
    // Right edges line up: the name field ends at 1680 + 3615 = 5295, as the year list does at
    // 4200 + 1095. The three lists leave 105-twip gaps (2415 to 2520, 4095 to 4200).
    txtName_ = new QLineEdit(frame3);
    styleInput(txtName_, "txtName", twipRect(1680, 240, 3615, 375));
    cmbDate_ = dateList(frame3, "cmbDate", twipRect(1680, 960, 735, 315));
    cmbMonth_ = dateList(frame3, "cmbMonth", twipRect(2520, 960, 1575, 315));
    cmbYear_ = dateList(frame3, "cmbYear", twipRect(4200, 960, 1095, 315));
    // What a screen reader calls each input. Some desktops take a list's name from the caption
    // that labels it, so the captions above the inputs carry the same names.
    const std::pair<QWidget*, const char*> spoken[] = {
        {txtName_, QT_TRANSLATE_NOOP("frmMain", "Your name")},
        {cmbDate_, QT_TRANSLATE_NOOP("frmMain", "Day of birth")},
        {cmbMonth_, QT_TRANSLATE_NOOP("frmMain", "Month of birth")},
        {cmbYear_, QT_TRANSLATE_NOOP("frmMain", "Year of birth")}};
    // Entry i pairs with caption made[i], so reordering either table gives a caption the wrong
    // buddy and spoken name.
    for (std::size_t i = 0; i < std::size(spoken); ++i) {
        const QString name = tr(spoken[i].second);
        spoken[i].first->setAccessibleName(name);
        made[i]->setBuddy(spoken[i].first);
        made[i]->setAccessibleName(name);
    }

    // The buttons' row ends at 3195 + 585 = 3780, above Frame5 at 3840. Alt+O reaches Generate
    // through the &O in its text.
    cmdStavemancy_ = c::button(client, {.name = "cmdStavemancy",
                                        .text = tr("Generate My &Orvalin Reading"),
                                        .box = twipRect(10, 3195, 4935, 585)});
    cmdExit_ = c::button(
        client, {.name = "cmdExit", .text = tr("&Exit"), .box = twipRect(5100, 3195, 2220, 585)});
    // Enter presses the button that has the focus; elsewhere it runs Generate (keyPressEvent).
    cmdStavemancy_->setDefault(true);

    // 3840 + 855 = 4695, the client height, so this panel fills the bottom of the window.
    QWidget* frame5 = c::panel(client, "Frame5", twipRect(0, 3840, 7335, 855), s::kLightOrange);
    // The two offers share one place; the full-branding one is in front until start-up picks.
    const parts::Offers offers =
        parts::offers(frame5, twipRect(120, 165, 7065, 615), Qt::AlignHCenter | Qt::AlignTop);
    // bringOfferForward needs both labels: it raises one and takes the other out of the keyboard
    // order.
    lblCobrand_ = offers.lblCobrand;
    lblFullBrand_ = offers.lblFullBrand;

    connect(cmdStavemancy_, &QPushButton::clicked, this, &frmMain::cmdStavemancy_Click);
    connect(cmdOpen_, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(cmdExit_, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    // Open comes after Generate in the keyboard order even though it sits above it on screen.
    setTabOrder(txtName_, cmbDate_);
    setTabOrder(cmbDate_, cmbMonth_);
    setTabOrder(cmbMonth_, cmbYear_);
    setTabOrder(cmbYear_, cmdStavemancy_);
    setTabOrder(cmdStavemancy_, cmdOpen_);
    setTabOrder(cmdOpen_, cmdExit_);
    keys::linksAfter(cmdExit_);
    keys::enterPressesFocusedButton(this);
}

// Each File item calls a slot that forwards to the matching button's handler, so a menu item and
// its button run the same code.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("frmMainMenu"));

    QMenu* file = c::menu(bar, "mnuFile", tr("&File"));
    c::item(file, this, "mnuPreviouslySavedStavemancy",
            tr("Open Previously Saved Orvalin Interpretation"),
            &frmMain::mnuPreviouslySavedStavemancy_Click);
    c::item(file, this, "mnuGenerateStavemancy", tr("Generate My &Orvalin Reading"),
            &frmMain::mnuGenerateStavemancy_Click);
    c::item(file, this, "mnuExit", tr("E&xit"), &frmMain::mnuExit_Click);

    // The switched-off command's access key is dropped here because a menu bar keeps Alt+O
    // even for a greyed command, which would leave Alt+O (Generate My &Orvalin Reading)
    // ambiguous.
    QAction* about = parts::createHelpActions(bar, {.firstSeparator = "mnuHelp1",
                                                    .secondSeparator = "mnuHelp2",
                                                    .update = tr("Check for Software &Update"),
                                                    .makeMoneyOnline = tr("Make Money Online")});
    // About runs the window manager's about box with this window as its parent.
    connect(about, &QAction::triggered, this, &frmMain::mnuAbout_Click);
}
