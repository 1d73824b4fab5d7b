// The exit screen's controls, where its table puts them.
#include "ui/windows/frmexitscreen.h"

#include "platform/webpages.h"
#include "ui/controls/accessibles.h"
#include "ui/controls/controls.h"
#include "ui/controls/focusring.h"
#include "ui/controls/highcontrast.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/twips.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/windowparts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Navy backs the two frames, the blue colours the check box's link text, and the yellow is used
// for the frame's link label.
const QColor kNavy{0, 0, 128};
const QColor kLinkBlue{0, 0, 192};
const QColor kYellow{255, 255, 0};

// A navy frame with its white caption set into the top edge, as the desktop draws a frame.
// Drawn from its palette, so a high-contrast desktop's colours reach it as they reach the rest.
class NavyFrame final : public QGroupBox {
public:
    // The colours go into the palette rather than straight into the painting, so paintEvent reads
    // them back from there. Dark and Light give the frame its two-tone edge.
    NavyFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
        setFont(orv::style::verdana(9.75, true));
        QPalette colours = palette();
        colours.setColor(QPalette::Window, kNavy);
        colours.setColor(QPalette::WindowText, Qt::white);
        colours.setColor(QPalette::Dark, QColor(128, 128, 128));
        colours.setColor(QPalette::Light, Qt::white);
        setPalette(colours);
    }

protected:
    // Paints the whole frame by hand instead of using the style's group box. It fills the
    // background, then draws the edge half a text line down so the caption sits on the top edge.
    // Finally it blanks a strip behind the caption and centres the title in it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Window));
        const QFontMetrics metrics(font());
        // The Dark outline is drawn one pixel in at the bottom-right and the Light one one pixel
        // in at the top-left, so together they read as an etched edge.
        const QRect edge = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        painter.setPen(colours.color(QPalette::Light));
        painter.drawRect(edge.adjusted(1, 1, 0, 0));
        // Set in from the edge a line of text starts at: the right one in a right-to-left
        // language.
        const QRect caption = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(6, 0, metrics.horizontalAdvance(title()) + 6, metrics.height()));
        // The strip starts 6 pixels in and is the title's width plus 6. The centred title
        // therefore has 3 pixels of navy on each side that cover the edge line.
        painter.fillRect(caption, colours.color(QPalette::Window));
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

// The placeholder is put in as the field's real text, not as a Qt placeholder, so the exit
// screen's event filter can clear and restore it.
QLineEdit* flatField(const char* name, const QString& placeholder, QRect geometry,
                     QWidget* parent) {
    auto* field = new QLineEdit(placeholder, parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setFont(orv::style::verdana(8.25));
    // Black on white on any desktop. The focus thickens the border in the yellow of the navy
    // panel's own link, which stands out on navy where a navy border would vanish.
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid black; background: white; color: black;"
        " selection-background-color: #000080; selection-color: white; padding: 0px 2px; }"
        " QLineEdit:focus { border: 2px solid #ffff00; padding: 0px 1px; }"));
    return field;
}

} // namespace

// Builds the screen in place. It makes the top controls, then the two frames that create the form
// fields, then the tab order that needs those fields. Only after that does it fill in texts
// through Form_Load and start following the desktop's contrast setting.
frmExitScreen::frmExitScreen() {
    using orv::twipRect;
    setObjectName(QStringLiteral("frmExitScreen"));
    // The window is destroyed once it is closed, so no pointer to it may be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    orv::accessibility::install();
    orv::style::makeFixedWindow(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(orv::twips(11115), orv::twips(4725));
    orv::style::setBackground(this, Qt::white);
    setFont(orv::style::verdana(8.25));

    picExitScreenIcon_ = new QLabel(this);
    picExitScreenIcon_->setObjectName(QStringLiteral("picExitScreenIcon"));
    picExitScreenIcon_->setGeometry(twipRect(360, 120, 540, 540));
    picExitScreenIcon_->setAlignment(Qt::AlignCenter);
    picExitScreenIcon_->setFocusPolicy(Qt::TabFocus);
    orv::style::markFocus(picExitScreenIcon_);
    picExitScreenIcon_->setAccessibleName(tr("Program icon"));
    picExitScreenIcon_->setAccessibleDescription(orv::accessibility::programIconDescription());

    lblExitScreenCaption_ = new QLabel(this);
    lblExitScreenCaption_->setObjectName(QStringLiteral("lblExitScreenCaption"));
    // Several families are listed so that a fallback font is used where the first is not
    // installed.
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setFamilies({QStringLiteral("MS Sans Serif"),
                             QStringLiteral("Microsoft Sans Serif"),
                             QStringLiteral("DejaVu Sans")});
    captionFont.setPointSizeF(18);
    lblExitScreenCaption_->setFont(captionFont);
    orv::style::setForeground(lblExitScreenCaption_, Qt::black);
    // The label is only placed, not sized. Form_Load sets its text and then adjustSize fits the
    // label to it.
    lblExitScreenCaption_->move(orv::twipPoint(1080, 240));

    Label2_ = orv::controls::label(this, {.name = "Label2",
                                          .box = twipRect(120, 840, 6975, 1095),
                                          .font = orv::style::verdana(9.75, true)});

    // The check box names only the host part of the maker's address, not the full address.
    const QString site = QUrl(orv::kMakerWebAddress).host();
    Check1_ = new QCheckBox(
        tr("Visit us now at %1 for more free readings and join our forum").arg(site), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    // 90 twips wider than first drawn, into the gap before Frame6: its one line fits.
    Check1_->setGeometry(twipRect(30, 2040, 7275, 555));
    Check1_->setCursor(Qt::PointingHandCursor);
    orv::style::setForeground(Check1_, kLinkBlue);
    {
        // Its box and focus mark readable on the white screen, whatever the desktop's colours.
        QPalette palette = Check1_->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, orv::style::kNavy);
        Check1_->setPalette(palette);
        orv::style::useOwnStyle(Check1_);
    }
    connect(Check1_, &QCheckBox::clicked, this, &frmExitScreen::Check1_Click);

    cmdClose_ = orv::controls::button(this, {.name = "cmdClose",
                                             .text = tr("E&xit"),
                                             .box = twipRect(6000, 2760, 1245, 375),
                                             .font = orv::style::verdana(8.25),
                                             .face = QColor()});
    connect(cmdClose_, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    buildReferFrame();
    buildQuilloraFrame();

    // The order runs Exit, the link box, the icon, your name, Submit, your email, the friend's
    // email and the friend's name. It can only be set once buildReferFrame has made the fields.
    setTabOrder(cmdClose_, Check1_);
    setTabOrder(Check1_, picExitScreenIcon_);
    setTabOrder(picExitScreenIcon_, txtName_);
    setTabOrder(txtName_, cmdSubmit_);
    setTabOrder(cmdSubmit_, txtEmail_);
    setTabOrder(txtEmail_, txtFriendEmail_);
    setTabOrder(txtFriendEmail_, txtFriendName_);
    setTabOrder(txtFriendName_, txtMessage_);
    orv::keys::linksAfter(txtMessage_);
    orv::keys::enterPressesFocusedButton(this);
    // Exit holds the focus when the screen first appears.
    cmdClose_->setFocus();

    // Form_Load runs here, once every label it writes into exists.
    Form_Load();
    orv::style::followHighContrast(this);
    orv::style::showFocusOnReturn(this);
}

frmExitScreen::~frmExitScreen() = default;

void frmExitScreen::buildReferFrame() {
    using orv::twipRect;
    // Positions inside the frame are relative to it: two rows at 360 and 720, two columns at 85
    // and 3600, each 3375 wide. Submit sits on a third row at 1080.
    auto* frame = new NavyFrame(tr("Refer A Friend"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(twipRect(120, 3240, 7065, 1455));

    txtName_ = flatField("txtName", tr("Your Name"), twipRect(85, 360, 3375, 285), frame);
    txtEmail_ =
        flatField("txtEmail", tr("Your Email Address"), twipRect(3600, 360, 3375, 285), frame);
    txtFriendName_ =
        flatField("txtFriendName", tr("Friend's Name"), twipRect(85, 720, 3375, 285), frame);
    txtFriendEmail_ = flatField("txtFriendEmail", tr("Friend's Email Address"),
                                twipRect(3600, 720, 3375, 285), frame);

    cmdSubmit_ = orv::controls::button(frame, {.name = "cmdSubmit",
                                               .text = tr("Refer A Friend &Now"),
                                               .box = twipRect(1920, 1080, 3375, 285),
                                               .face = QColor()});
    connect(cmdSubmit_, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);

    // The message box lies below the frame's edge, never seen, so the keyboard does not stop
    // on it either: the focus would vanish from sight. Its text still goes with a referral.
    txtMessage_ = new QPlainTextEdit(frame);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setFocusPolicy(Qt::NoFocus);
    // At 3600 down, the box starts well below the frame's height of 1455.
    txtMessage_->setGeometry(twipRect(4800, 3600, 1815, 495));
    txtMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage_->setTabChangesFocus(true);
    // Even the first text goes in through setTextOf, the same path the event filter uses later.
    setTextOf(txtMessage_, tr("Your Message") + QStringLiteral("\r\n"));
    // Never seen, so not shown: a screen reader would otherwise announce a field no one sees.
    txtMessage_->hide();

    // Named by what they hold: the frame's caption would otherwise name all five alike.
    txtName_->setAccessibleName(tr("Your name"));
    txtEmail_->setAccessibleName(tr("Your email address"));
    txtFriendName_->setAccessibleName(tr("Friend's name"));
    txtFriendEmail_->setAccessibleName(tr("Friend's email address"));
    txtMessage_->setAccessibleName(tr("Your message"));

    // Each of the five fields sends its focus and key events to this window's eventFilter. The
    // filter tells the fields apart by comparing pointers.
    for (QWidget* field :
         {static_cast<QWidget*>(txtName_), static_cast<QWidget*>(txtEmail_),
          static_cast<QWidget*>(txtFriendName_), static_cast<QWidget*>(txtFriendEmail_),
          static_cast<QWidget*>(txtMessage_)})
        field->installEventFilter(this);
}

void frmExitScreen::buildQuilloraFrame() {
    using orv::twipRect;
    auto* frame = new NavyFrame(tr("Download Quillora"), this);
    frame->setObjectName(QStringLiteral("Frame6"));
    // The second frame stands at the right, from 7320 to 11055 across and from 120 to 4695 down,
    // inside the window's fixed 11115 by 4725.
    frame->setGeometry(twipRect(7320, 120, 3735, 4575));

    orv::controls::label(
        frame,
        {.name = "Label3",
         .text =
             tr("Quillora is our collection of astrology, psychic, tarot, numerology and occult "
                "software, made with the same care as the program you have just used. Each one "
                "gives you a fresh way to look at yourself and at the people around you.\n\n"
                "Download the programs that speak to you, try them out, and share them with your "
                "friends and family: a reading means even more when you can compare it with "
                "someone you know."),
         .box = twipRect(120, 360, 3495, 3855),
         .font = orv::style::verdana(9),
         .colour = Qt::white});

    // The link label is paired with its page name through linkPages, the same way the reading
    // window pairs its caption links.
    orv::parts::linkPages(
        {{orv::controls::linkLabel(frame, {.name = "lblGoToHome",
                                           .text = tr("Click Here To Visit Quillora"),
                                           .box = twipRect(75, 4250, 3585, 210),
                                           .points = 9,
                                           .colour = kYellow,
                                           .alignment = Qt::AlignLeft | Qt::AlignVCenter}),
          "quillora"}});
}

// The four appeals are in a fixed order, and Form_Load picks one of them by index.
QStringList frmExitScreen::appeals() {
    return {
        tr("Programs like this one can only be made and kept up with your support, "
           "and the best support you can give is to visit our forum regularly and "
           "take part in its discussions."),
        tr("Please visit our forum regularly and take part in its discussions and "
           "activities. We cannot keep our programs going without your visits."),
        tr("Our forum is a free online discussion forum. Visiting it regularly "
           "helps us to develop and maintain this program."),
        tr("Our forum needs your help: visit it regularly and take part, and you "
           "help us to maintain it and to make more programs like this one."),
    };
}
