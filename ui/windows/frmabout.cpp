/*
 * Builds the about box on a fixed-size dialog laid out in twips: the program icon, caption,
 * description, an offer, two link labels that open web pages, a rule and an OK button. Every way
 * of closing, OK, Escape or the close box, goes through cmdOK_Click, so each run ends accepted.
 * Centring happens on each show the program requests, not on those the window system sends.
 */
#include "ui/windows/frmabout.h"

#include "platform/platform.h"
#include "platform/webpages.h"
#include "ui/controls/accessibles.h"
#include "ui/controls/controls.h"
#include "ui/controls/focusring.h"
#include "ui/controls/highcontrast.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/programicon.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/windowparts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace orv;
namespace c = orv::controls;
namespace s = orv::style;

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // The title bar offers a system menu and a close button but no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(programCaption());
    setWindowIcon(programIcon());
    setFont(s::verdana(8.25));
    s::setBackground(this, s::kLightGreen);
    // 6345 × 3960 twips comes to 423 × 264 pixels: (6345 + 7) / 15 = 423 and (3960 + 7) / 15 =
    // 264.
    setFixedSize(twipRect(0, 0, 6345, 3960).size());

    auto* picIcon = new PictureBox(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The icon sits on the desktop's base colour rather than the window's green.
    s::setBackground(picIcon, QApplication::palette().color(QPalette::Base));
    picIcon->setGeometry(twipRect(120, 120, 510, 510));
    picIcon->setAccessibleName(tr("Program icon"));
    picIcon->setAccessibleDescription(orv::accessibility::programIconDescription());
    // The pixmap is drawn for this screen's density; the box sizes itself to its 32 x 32.
    if (const QPixmap icon = programIcon().pixmap(QSize(32, 32), devicePixelRatioF());
        !icon.isNull())
        picIcon->setPicture(icon.toImage());

    c::label(this, {.name = "Label2",
                    .text = programCaption(),
                    .at = twipPoint(960, 240),
                    .font = s::verdana(9.75, true),
                    .colour = s::kDarkGreen});
    c::label(this,
             {.name = "Label1",
              .text = tr("Kestra Orvalin is a mystic software that correlates the Rune Stones with "
                         "the Tarot Cards. This correlation is calculated on the basis of the date "
                         "of birth of a person."),
              .box = twipRect(120, 960, 6105, 855),
              .font = s::verdana(8.25)});
    c::label(this, {.name = "Label6",
                    .text = tr("Home Business Opportunity. Start your own Internet "
                               "business and make money online. Get this software "
                               "fully branded for your website."),
                    .box = twipRect(120, 2400, 6135, 615),
                    .font = s::verdana(8.25, true)});
    // Each link label is paired with the page key passed to OpenWebPage when it is clicked.
    parts::linkPages(
        {{c::linkLabel(this, {.name = "lblHomePage",
                              .text = tr("Click here to visit %1").arg(kMakerWebAddress),
                              .at = twipPoint(1560, 1920)}),
          "home-page"},
         {c::linkLabel(this, {.name = "Label5",
                              .text = tr("Click here for more details"),
                              .at = twipPoint(3600, 3120)}),
          "fully-branded"}});

    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    // A plain rule in the text colour: a screen reader passes over it, and under high contrast
    // it takes the desktop's text colour with the rest.
    line2->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line2->setLineWidth(1);
    s::setForeground(line2, s::kDarkGreen);
    // The rule runs past both edges, from -60 to 6360 twips: twips(-60) is -4 and twips(6360) is
    // 424, so it is 424 + 4 + 1 = 429 pixels wide and one pixel tall.
    line2->setGeometry(twips(-60), twips(3360), twips(6360) - twips(-60) + 1, 1);

    QPushButton* cmdOK = c::button(
        this, {.name = "cmdOK", .text = tr("&OK"), .box = twipRect(4920, 3480, 1260, 345)});
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // OK comes before the icon in the tab chain; linksAfter then works from the icon.
    setTabOrder(cmdOK, picIcon);
    keys::linksAfter(picIcon);
    keys::enterPressesFocusedButton(this);
    s::followHighContrast(this);
    s::showFocusOnReturn(this);
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click() {
    // Ends exec() with Accepted.
    accept();
}

// Escape and the close box press OK.
void frmAbout::reject() {
    cmdOK_Click();
}

void frmAbout::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as a restore after minimising; they
    // leave the box where the user put it.
    if (!event->spontaneous())
        s::centreOnScreen(this);
    QDialog::showEvent(event);
}
