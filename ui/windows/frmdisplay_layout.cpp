// The reading window's controls, menus and keyboard order.
#include "ui/windows/frmdisplay.h"

#include "ui/controls/controls.h"
#include "ui/controls/focusring.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/windowparts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

using namespace orv;
namespace c = orv::controls;
namespace s = orv::style;

namespace {

// Builds a read-only paragraph box at its field's place in the table. The user can select and copy
// its text by mouse or keyboard but cannot change it. Tab moves the focus on rather than typing a
// tab. Lines wrap to the box's width, and the vertical scroll bar is always shown, so a long
// reading scrolls up and down but never sideways.
QPlainTextEdit* paragraphBox(QWidget* tab, const ReadingField& field) {
    auto* edit = new QPlainTextEdit(tab);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setTabChangesFocus(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::Box | QFrame::Plain);
    edit->setFont(s::verdana(8.25, true));
    // Text and WindowText both take dark green, so the paragraph keeps that colour whichever of
    // the two roles draws it.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, s::kLightGreen);
    palette.setColor(QPalette::Text, s::kDarkGreen);
    palette.setColor(QPalette::WindowText, s::kDarkGreen);
    edit->setPalette(palette);
    s::useOwnStyle(edit);
    edit->setGeometry(twipRect(field.left, field.top, field.width, field.height));
    // A hidden box and its text area hear of their sizes only when shown, so Generate laid the
    // paragraph out at the area's default width and then twice more at its own. They hear of
    // them now, as showing would have told them, and showing does not tell them again.
    for (QWidget* sized : {static_cast<QWidget*>(edit), edit->viewport()}) {
        // An invalid old size marks this as a first resize, the same kind of event Qt sends when a
        // widget is first shown.
        QResizeEvent resize(sized->size(), QSize());
        QCoreApplication::sendEvent(sized, &resize);
        sized->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    s::markFocus(edit);
    return edit;
}

// Name values get a slightly larger blue font and every other value dark green. A boxed value is
// given its whole rectangle; any other look is placed only by its top-left point.
QLabel* valueLabel(QWidget* tab, const ReadingField& field) {
    const bool isName = field.look == FieldLook::NameValue;
    c::Label wanted{.name = field.control,
                    .font = isName ? s::verdana(9, true) : s::verdana(8.25, true),
                    .colour = isName ? s::kBlue : s::kDarkGreen};
    if (field.look == FieldLook::BoxedValue)
        wanted.box = twipRect(field.left, field.top, field.width, field.height);
    else
        wanted.at = twipPoint(field.left, field.top);
    return c::label(tab, wanted);
}

} // namespace

// Builds one tab's page, captions first and then one control per field. Each control is filed into
// fields_ starting at firstFieldOf(tab), so indices run on across both tabs in the reading table's
// order. The page has no parent here; addTab in buildLayout reparents it into the tab control.
QWidget* frmDisplay::buildTab(int tab) {
    const ReadingTab& page = kReadingTabs.at(std::size_t(tab));
    QWidget* panel = c::panel(nullptr, page.frame, twipRect(0, 360, 9135, 6315), s::kLightGreen);
    for (const ReadingCaption& caption : page.captions) {
        // A caption that names a page becomes an orange link label, paired with that page through
        // linkPages. It is not also drawn as a plain label.
        if (caption.page) {
            parts::linkPages({{c::linkLabel(panel, {.name = caption.name,
                                                    .text = tr(caption.text),
                                                    .at = twipPoint(caption.left, caption.top),
                                                    .colour = s::kOrange}),
                               caption.page}});
            continue;
        }
        // Title captions are magenta and marked as headings; the others are orange.
        c::label(panel, {.name = caption.name,
                         .text = tr(caption.text),
                         .at = twipPoint(caption.left, caption.top),
                         .font = s::verdana(8.25, true, true),
                         .colour = caption.title ? s::kMagenta : s::kOrange,
                         .heading = caption.title});
    }
    int index = firstFieldOf(tab);
    for (const ReadingField& field : page.fields) {
        // Each field fills exactly one of the three pointers in its FieldControl, chosen by its
        // look. The others stay null from the array's value-initialisation.
        FieldControl& control = fields_[std::size_t(index++)];
        QWidget* made = nullptr;
        if (field.look == FieldLook::Picture) {
            control.picture = new PictureBox(panel);
            control.picture->setGeometry(
                twipRect(field.left, field.top, field.width, field.height));
            made = control.picture;
        } else if (field.look == FieldLook::Paragraph) {
            made = control.paragraph = paragraphBox(panel, field);
        } else {
            made = control.label = valueLabel(panel, field);
        }
        // The object name is the table's control name. The accessible name is translated under the
        // reading fields' context rather than this class's.
        made->setObjectName(QString::fromLatin1(field.control));
        made->setAccessibleName(QCoreApplication::translate(kReadingFieldsContext, field.spokenAs));
    }
    return panel;
}

void frmDisplay::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmDisplayClient"));
    s::setBackground(client, s::kLightGreen);
    setCentralWidget(client);

    // Three bands stack down the client area, each 9135 wide: the banner frame at 0, the tab
    // control at 645 and the button frame at 7320.
    QWidget* frame2 = c::panel(client, "Frame2", twipRect(0, 0, 9135, 615), s::kLightOrange);
    parts::forumBanner(frame2, twipRect(120, 120, 8880, 585));

    SSTab1_ = new TabControl(client);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(twipRect(0, 645, 9135, 6690));
    // The selected tab takes the colour of its page, so tab and page read as one sheet.
    QPalette sheet = SSTab1_->palette();
    sheet.setColor(QPalette::Window, s::kLightGreen);
    // The other tab takes the button face; the captions stay black on both, on any desktop.
    sheet.setColor(QPalette::Button, s::buttonFace());
    sheet.setColor(QPalette::WindowText, s::kBlack);
    sheet.setColor(QPalette::ButtonText, s::kBlack);
    SSTab1_->setPalette(sheet);
    s::useOwnStyle(SSTab1_);
    s::useOwnStyle(SSTab1_->tabBar());
    // Tabs are added in table order, so a tab's index is also the index buildTab used into
    // kReadingTabs.
    for (int tab = 0; tab < kReadingTabCount; ++tab)
        SSTab1_->addTab(buildTab(tab), tr(kReadingTabs[std::size_t(tab)].title));

    QWidget* frame5 = c::panel(client, "Frame5", twipRect(0, 7320, 9135, 855), s::kLightOrange);
    cmdPrint_ = c::button(
        frame5, {.name = "cmdPrint", .text = tr("&Print"), .box = twipRect(6360, 240, 1260, 465)});
    cmdBack_ = c::button(
        frame5, {.name = "cmdBack", .text = tr("&Back"), .box = twipRect(7680, 240, 1260, 465)});
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
    connect(cmdBack_, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    // Both offers are here too, but nothing ever brings the co-branding one forward.
    parts::offers(frame5, twipRect(120, 160, 5745, 615), Qt::AlignLeft | Qt::AlignTop);

    // Gives the field's picture box when it has one, and otherwise its paragraph box.
    const auto control = [this](int field) -> QWidget* {
        const FieldControl& made = fields_[std::size_t(field)];
        if (made.picture)
            return made.picture;
        return made.paragraph;
    };
    // The chain starts at the tab control and links each widget to the next. Tab therefore goes
    // from the tabs to the first stone picture, Back, Print, the rune stone text, both tarot
    // pictures, the planet's text and its stone. The last of these is handed to linksAfter.
    QWidget* previous = SSTab1_;
    for (QWidget* next :
         {control(fieldIndex("picStone")), static_cast<QWidget*>(cmdBack_),
          static_cast<QWidget*>(cmdPrint_), control(fieldIndex("txtAboutYourRuneStone")),
          control(fieldIndex("picTarotCard")), control(fieldIndex("picTarotCardWithPlanet")),
          control(fieldIndex("txtAboutYourRuneStoneWithPlanet")),
          control(fieldIndex("picStonewithplanet"))}) {
        setTabOrder(previous, next);
        previous = next;
    }
    keys::linksAfter(previous);
    keys::enterPressesFocusedButton(this);
}

void frmDisplay::buildMenus() {
    // The bar is taken from menuBar(), which creates it on first use.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("frmDisplayMenu"));

    QMenu* file = c::menu(bar, "mnuFile", tr("&File"));
    c::item(file, this, "mnuFileBack", tr("&Back"), &frmDisplay::mnuFileBack_Click);
    c::item(file, this, "mnuPrint", tr("&Print"), &frmDisplay::mnuPrint_Click);

    QAction* about = parts::createHelpActions(bar, {.firstSeparator = "mnuFileSep1",
                                                    .secondSeparator = "mnuFileSep2",
                                                    .update = tr("&Check for Software Update"),
                                                    .makeMoneyOnline = tr("Make Money &Online")});
    // createHelpActions hands back the About action; it is tied here to this window's own slot.
    connect(about, &QAction::triggered, this, &frmDisplay::mnuAbout_Click);
}
