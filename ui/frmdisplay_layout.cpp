// The reading window's controls, menus and keyboard order.
#include "ui/frmdisplay.h"

#include "ui/controls.h"
#include "ui/linklabel.h"
#include "ui/offertexts.h"
#include "ui/picturebox.h"
#include "ui/tabcontrol.h"
#include "ui/twips.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace orv;
namespace c = orv::controls;
namespace s = orv::style;

namespace {

// What a screen reader says before a value: "Rune stone: Fehu".
const char* const kPrefix = "accessiblePrefix";

// Stores the prefix as a property, which setFieldText joins to each value, and also as the
// accessible name, so a control not yet filled still has a name.
void describe(QWidget* control, const char* prefix) {
    control->setProperty(kPrefix, QString::fromLatin1(prefix));
    control->setAccessibleName(QString::fromLatin1(prefix));
}

// The four text styles of the reading.
void tabTitle(QWidget* tab, const char* name, const char* text, int left, int top) {
    // Bold, underlined magenta at 8.25 points; headings below use the same font in orange.
    c::label(tab, name, QString::fromLatin1(text), twipPoint(left, top),
             s::verdana(8.25, true, true), s::kMagenta);
}

void heading(QWidget* tab, const char* name, const char* text, int left, int top) {
    c::label(tab, name, QString::fromLatin1(text), twipPoint(left, top),
             s::verdana(8.25, true, true), s::kOrange);
}

void value(QWidget* tab, const char* name, int left, int top, const char* prefix,
           bool isName = false) {
    // Stone and card names (isName) are blue at 9 points, other values dark green at 8.25; all
    // start empty until the reading fills them.
    QLabel* label = c::label(tab, name, QString(), twipPoint(left, top),
                             isName ? s::verdana(9, true) : s::verdana(8.25, true),
                             isName ? s::kBlue : s::kDarkGreen);
    describe(label, prefix);
}

void boxedValue(QWidget* tab, const char* name, QRect box, const char* prefix) {
    // Given a whole box rather than a corner, for the longer values: keywords and the text about a
    // tarot card.
    QLabel* label = c::boxLabel(tab, name, QString(), box, s::verdana(8.25, true), s::kDarkGreen,
                                Qt::AlignLeft | Qt::AlignTop);
    describe(label, prefix);
}

QPlainTextEdit* paragraph(QWidget* tab, const char* name, QRect box, const char* prefix) {
    auto* edit = new QPlainTextEdit(tab);
    edit->setObjectName(QString::fromLatin1(name));
    // Read-only, yet still selectable and reachable by Tab, so the paragraph can be scrolled and
    // copied from the keyboard.
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFocusPolicy(Qt::StrongFocus);
    // Tab and Shift+Tab leave the box for the next control instead of being taken as input.
    edit->setTabChangesFocus(true);
    // The vertical bar is always on, so the text's wrap width stays the same however long the
    // paragraph is; lines wrap to the width, so no horizontal bar is needed.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::Box | QFrame::Plain);
    edit->setFont(s::verdana(8.25, true));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, s::kLightGreen);
    palette.setColor(QPalette::Text, s::kDarkGreen);
    // WindowText colours the plain box frame, which would otherwise take the palette's default.
    palette.setColor(QPalette::WindowText, s::kDarkGreen);
    edit->setPalette(palette);
    edit->setGeometry(box);
    describe(edit, prefix);
    return edit;
}

PictureBox* pictureBox(QWidget* tab, const char* name, QRect box, const char* prefix) {
    // Blank until setFieldPicture hands it an image.
    auto* picture = new PictureBox(tab);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(box);
    describe(picture, prefix);
    return picture;
}

QWidget* sunSignTab() {
    // Made without a parent; addTab in buildLayout gives the page to the tab control, which lays
    // it out as a page.
    QWidget* tab = c::panel(nullptr, "Frame1", twipRect(0, 360, 9135, 6315), s::kLightGreen);
    // Positions are in twips from the page's top-left corner; each single-line value at 3240
    // across shares the top of its heading at 240, so they read as one row.
    tabTitle(tab, "Label13", "Rune Stone Reading for Sun Sign", 2640, 120);
    heading(tab, "Label3", "Corresponding Rune Stone", 240, 480);
    // The value controls' names are what setFieldText and setFieldPicture look up, so renaming one
    // here leaves it unfilled.
    value(tab, "lblCorrespondingRuneStone", 3240, 480, "Corresponding rune stone", true);
    heading(tab, "Label16", "Alternative Names", 240, 870);
    value(tab, "lblAlternativeName", 3240, 870, "Alternative names");
    heading(tab, "Label5", "Favorable Color", 240, 1245);
    value(tab, "lblFavorableColor", 3240, 1245, "Favorable color");
    heading(tab, "Label6", "Nordic God", 240, 1635);
    value(tab, "lblNordicGod", 3240, 1635, "Nordic god");
    heading(tab, "Label12", "Keywords", 240, 2010);
    boxedValue(tab, "lblKeywards", twipRect(3240, 2040, 3345, 540), "Keywords");
    paragraph(tab, "txtAboutYourRuneStone", twipRect(240, 2640, 6495, 1290),
              "About your rune stone");
    pictureBox(tab, "picStone", twipRect(7080, 200, 1695, 2265), "Rune stone");
    // The lower half, from 3960 down, holds the tarot card reading, with its picture to the right
    // from 2520 to 6270.
    tabTitle(tab, "Label17", "Tarot Card Reading for Sun Sign", 2640, 3960);
    heading(tab, "Label15", "Corresponding Tarot Card", 240, 4320);
    value(tab, "lblTarotCard", 3240, 4320, "Corresponding tarot card", true);
    heading(tab, "Label2", "About Your Tarot Card", 240, 4680);
    boxedValue(tab, "lblAboutYourTarotCard", twipRect(240, 4920, 6555, 1275),
               "About your tarot card");
    pictureBox(tab, "picTarotCard", twipRect(6840, 2520, 2130, 3750), "Tarot card");
    return tab;
}

// Laid out like the sun sign page, but its first rows are 356 twips apart (420, 776, 1132, 1488),
// closer than the sun sign page's, which holds five rows to this page's six above the paragraph.
QWidget* planetTab(frmDisplay* window) {
    QWidget* tab = c::panel(nullptr, "Frame4", twipRect(0, 360, 9135, 6315), s::kLightGreen);
    tabTitle(tab, "Label20", "Rune Stone Reading for Favorable Planet", 2040, 120);
    heading(tab, "Label7", "Stone Associated With Planet", 240, 420);
    value(tab, "lblStoneWithPlanet", 3240, 420, "Stone associated with planet", true);
    heading(tab, "Label8", "God Associated With Planet", 240, 776);
    value(tab, "lblGodWithPlanet", 3240, 776, "God associated with planet");
    heading(tab, "Label9", "Color Associated With Planet", 240, 1132);
    value(tab, "lblColorWithPlanet", 3240, 1132, "Color associated with planet");
    heading(tab, "Label4", "Your Favorable Planet is", 240, 1488);
    value(tab, "lblFavorablePlanet", 3240, 1488, "Your favorable planet");
    heading(tab, "Label18", "Alternative Names", 240, 1845);
    value(tab, "lblAlternativeNameWithPlanet", 3240, 1845,
          "Alternative names of the planet's stone");
    heading(tab, "Label22", "Keywords", 240, 2175);
    boxedValue(tab, "lblKeywardsWithPlanet", twipRect(3240, 2160, 3435, 420),
               "Keywords of the planet's stone");
    paragraph(tab, "txtAboutYourRuneStoneWithPlanet", twipRect(240, 2760, 6495, 1170),
              "About the planet's rune stone");
    pictureBox(tab, "picStonewithplanet", twipRect(7080, 200, 1695, 2265), "Planet's rune stone");
    tabTitle(tab, "Label21", "Tarot Card Reading for Favorable Planet", 2160, 3960);
    heading(tab, "Label11", "Corresponding Tarot Card", 240, 4320);
    value(tab, "lblTarotCardWithPlant", 3240, 4320, "Planet's corresponding tarot card", true);
    // This heading alone opens a page when clicked; it keeps the look of its neighbours.
    LinkLabel* label19 = c::linkLabel(tab, "Label19", QStringLiteral("About Your Tarot Card"),
                                      QRect(twipPoint(240, 4680), QSize()), 8.25, s::kOrange,
                                      Qt::AlignLeft | Qt::AlignTop);
    // Connected to the window's slot, which is why the page builder takes the window.
    QObject::connect(label19, &LinkLabel::clicked, window, &frmDisplay::Label19_Click);
    boxedValue(tab, "lblAboutYourTarotCardWithPlanet", twipRect(240, 4920, 6555, 1275),
               "About the planet's tarot card");
    pictureBox(tab, "picTarotCardWithPlanet", twipRect(6840, 2520, 2130, 3750),
               "Planet's tarot card");
    return tab;
}

} // namespace

// Three bands fill the client area from top to bottom: the orange banner, 0 to 615 twips; the tab
// control, 645 to 7335; and the orange button bar, 7320 to 8175, which ends at the client height
// the constructor fixes.
void frmDisplay::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmDisplayClient"));
    s::setBackground(client, s::kLightGreen);
    setCentralWidget(client);

    QWidget* frame2 = c::panel(client, "Frame2", twipRect(0, 0, 9135, 615), s::kLightOrange);
    // The banner link fills nearly the whole strip, centred across it, and opens the home page.
    connect(c::linkLabel(frame2, "Label61", forumBannerText(), twipRect(120, 120, 8880, 585), 9,
                         s::kDarkGreen, Qt::AlignHCenter | Qt::AlignTop),
            &LinkLabel::clicked, this, &frmDisplay::Label61_Click);

    SSTab1_ = new TabControl(client);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(twipRect(0, 645, 9135, 6690));
    // The selected tab takes the colour of its page, so tab and page read as one sheet.
    QPalette sheet = SSTab1_->palette();
    sheet.setColor(QPalette::Window, s::kLightGreen);
    SSTab1_->setPalette(sheet);
    // Sun sign goes in first, so index 0, which Form_Load selects, is the sun sign reading.
    SSTab1_->addTab(sunSignTab(), QStringLiteral("Orvalin Reading for Sun Sign"));
    SSTab1_->addTab(planetTab(this), QStringLiteral("Orvalin Reading for Favorable Planet"));

    QWidget* frame5 = c::panel(client, "Frame5", twipRect(0, 7320, 9135, 855), s::kLightOrange);
    auto* cmdPrint = c::button(frame5, "cmdPrint", QStringLiteral("&Print"),
                               twipRect(6360, 240, 1260, 465), 8.25);
    auto* cmdBack =
        c::button(frame5, "cmdBack", QStringLiteral("&Back"), twipRect(7680, 240, 1260, 465), 8.25);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    // Both offers are here too, but nothing ever brings the co-branding one forward.
    const QRect offer = twipRect(120, 160, 5745, 615);
    // Both offers share the rectangle offer, 120 to 5865 twips across.
    LinkLabel* cobrand = c::linkLabel(frame5, "lblCobrand", kCoBrandOffer, offer, 8.25, s::kBlue,
                                      Qt::AlignLeft | Qt::AlignTop);
    // Made second, this label stacks above the co-branding one, so the full-brand offer is the one
    // seen.
    LinkLabel* fullBrand = c::linkLabel(frame5, "lblFullBrand", kFullBrandOffer, offer, 8.25,
                                        s::kBlue, Qt::AlignLeft | Qt::AlignTop);
    // An opaque face on each lets the upper label hide the lower instead of both texts showing
    // through.
    for (LinkLabel* label : {cobrand, fullBrand})
        s::setBackground(label, s::buttonFace());
    connect(cobrand, &LinkLabel::clicked, this, &frmDisplay::lblCobrand_Click);
    connect(fullBrand, &LinkLabel::clicked, this, &frmDisplay::lblFullBrand_Click);

    // Keyboard order after the tab strip: the first page's stone, the two buttons, then the
    // remaining paragraphs and pictures of both pages; every name must match an object made above.
    const QStringList order{QStringLiteral("picStone"),
                            QStringLiteral("cmdBack"),
                            QStringLiteral("cmdPrint"),
                            QStringLiteral("txtAboutYourRuneStone"),
                            QStringLiteral("picTarotCard"),
                            QStringLiteral("picTarotCardWithPlanet"),
                            QStringLiteral("txtAboutYourRuneStoneWithPlanet"),
                            QStringLiteral("picStonewithplanet")};
    // Each call chains the next listed control after the previous one, starting from the tab
    // control.
    QWidget* previous = SSTab1_;
    for (const QString& name : order) {
        QWidget* next = findChild<QWidget*>(name);
        setTabOrder(previous, next);
        previous = next;
    }
}

// File holds Back and Print, which reach the same handlers as the buttons; Help holds the web page
// items and About; Donate and Make Money Online sit on the bar itself.
void frmDisplay::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("frmDisplayMenu"));

    QMenu* file = c::menu(bar, "mnuFile", QStringLiteral("&File"));
    c::item(file, this, "mnuFileBack", QStringLiteral("&Back"), &frmDisplay::mnuFileBack_Click);
    c::item(file, this, "mnuPrint", QStringLiteral("&Print"), &frmDisplay::mnuPrint_Click);

    QMenu* help = c::menu(bar, "mnuHelp", QStringLiteral("&Help"));
    c::item(help, this, "mnuOnline", QStringLiteral("&Online Help"), &frmDisplay::mnuOnline_Click);
    c::item(help, this, "mnuVisit", QStringLiteral("&Visit Us Online"),
            &frmDisplay::mnuVisit_Click);
    c::separator(help, "mnuFileSep1");
    c::item(help, this, "mnuUpdate", QStringLiteral("&Check for Software Update"),
            &frmDisplay::mnuUpdate_Click);
    c::separator(help, "mnuFileSep2");
    c::item(help, this, "mnuAbout", QStringLiteral("&About Software"), &frmDisplay::mnuAbout_Click);

    c::item(bar, this, "mnuDonate", QStringLiteral("&Donate"), &frmDisplay::mnuDonate_Click);
    // Placed on the bar but disabled, so it shows greyed and cannot be chosen.
    c::item(bar, this, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"),
            &frmDisplay::mnuMakeMoneyOnline_Click)
        ->setEnabled(false);
}
