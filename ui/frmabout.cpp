/*
 * Builds the fixed-size About dialog on a light green face: the program icon, title, two text
 * blocks, two link labels that open named web pages, a dark green rule and a default OK button.
 * Reject is routed through the OK handler, so the dialog is accepted however it is dismissed. It
 * centres itself on shows the program asks for.
 */
#include "ui/frmabout.h"

#include "engine/imagecatalog.h"
#include "platform/modhelp.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/linklabel.h"
#include "ui/picturebox.h"
#include "ui/twips.h"
#include "ui/windowstyle.h"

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kWindowTitle);
    setWindowIcon(programIcon());
    setFont(s::verdana(8.25));
    s::setBackground(this, s::kLightGreen);
    setFixedSize(twipRect(0, 0, 6345, 3960).size());

    auto* picIcon = new PictureBox(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The icon sits on the desktop's field colour rather than the window's green.
    s::setBackground(picIcon, QApplication::palette().color(QPalette::Base));
    picIcon->setGeometry(twipRect(120, 120, 510, 510));
    picIcon->setAccessibleName(QStringLiteral("Program icon"));
    // An empty icon gives a null pixmap, and the box is then left blank.
    if (const QPixmap icon = programIcon().pixmap(32, 32); !icon.isNull())
        picIcon->setPicture(icon.toImage());

    c::label(this, "Label2", kWindowTitle, twipPoint(960, 240), s::verdana(9.75, true),
             s::kDarkGreen);
    c::boxLabel(this, "Label1",
                QStringLiteral("Kestra Orvalin is a mystic software that correlates the Rune "
                               "Stones with the Tarot Cards. This correlation is calculated on the "
                               "basis of the date of birth of a person."),
                twipRect(120, 960, 6105, 855), s::verdana(8.25), s::kBlack,
                Qt::AlignLeft | Qt::AlignTop);
    // Only a top-left corner is given; the size is left empty.
    connect(c::linkLabel(this, "lblHomePage",
                         QStringLiteral("Click here to visit ") + kMakerWebAddress,
                         QRect(twipPoint(1560, 1920), QSize()), 8.25, s::kDarkGreen,
                         Qt::AlignLeft | Qt::AlignTop),
            &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    c::boxLabel(this, "Label6",
                QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                               "make money online. Get this software fully branded for your "
                               "website."),
                twipRect(120, 2400, 6135, 615), s::verdana(8.25, true), s::kBlack,
                Qt::AlignLeft | Qt::AlignTop);
    connect(c::linkLabel(this, "Label5", QStringLiteral("Click here for more details"),
                         QRect(twipPoint(3600, 3120), QSize()), 8.25, s::kDarkGreen,
                         Qt::AlignLeft | Qt::AlignTop),
            &LinkLabel::clicked, this, &frmAbout::Label5_Click);

    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameStyle(QFrame::NoFrame);
    s::setBackground(line2, s::kDarkGreen);
    // A one-pixel rule starting 60 twips left of the client area and running to 6360, past the
    // 6345-twip width, so it spans the window edge to edge; the + 1 keeps the last pixel.
    line2->setGeometry(twips(-60), twips(3360), twips(6360) - twips(-60) + 1, 1);

    QPushButton* cmdOK =
        c::button(this, "cmdOK", QStringLiteral("&OK"), twipRect(4920, 3480, 1260, 345), 8.25);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Puts the icon right after OK in the keyboard order.
    setTabOrder(cmdOK, picIcon);
    // Focus starts on OK, the default button, so Enter closes the dialog at once.
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblHomePage_Click() {
    OpenWebPage(QStringLiteral("home-page"));
}

void frmAbout::Label5_Click() {
    OpenWebPage(QStringLiteral("fully-branded"));
}

// Escape and the close box press OK.
void frmAbout::reject() {
    cmdOK_Click();
}

void frmAbout::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring the dialog; only shows the
    // program makes are centred.
    if (!event->spontaneous())
        s::centreOnScreen(this);
    QDialog::showEvent(event);
}
