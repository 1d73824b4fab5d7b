/*
 * Builds pieces several windows share: the forum banner, two offer labels stacked in one place,
 * the Help menu with its neighbours on the menu bar, and the wiring from link labels or menu items
 * to web pages. Each builder returns the controls it made so the caller can keep and use them.
 * linkPages only makes connections and keeps nothing itself.
 */
#include "ui/windowparts.h"

#include "platform/modhelp.h"
#include "ui/controls.h"
#include "ui/linklabel.h"
#include "ui/offertexts.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QMenuBar>

namespace orv::parts {

namespace c = orv::controls;
namespace s = orv::style;

LinkLabel* forumBanner(QWidget* band, QRect box) {
    return c::linkLabel(band, {.name = "Label61",
                               .text = forumBannerText(),
                               .box = box,
                               .points = 9,
                               .colour = s::kDarkGreen,
                               .alignment = Qt::AlignHCenter | Qt::AlignTop});
}

Offers offers(QWidget* band, QRect place, Qt::Alignment alignment) {
    // Created in this order, the full-branding offer lies on top.
    Offers made{};
    // Both offers take exactly the same box and alignment, so they overlap.
    made.lblCobrand = c::linkLabel(band, {.name = "lblCobrand",
                                          .text = kCoBrandOffer,
                                          .box = place,
                                          .colour = s::kBlue,
                                          .alignment = alignment});
    made.lblFullBrand = c::linkLabel(band, {.name = "lblFullBrand",
                                            .text = kFullBrandOffer,
                                            .box = place,
                                            .colour = s::kBlue,
                                            .alignment = alignment});
    for (LinkLabel* label : {made.lblCobrand, made.lblFullBrand})
        s::setBackground(label, s::buttonFace());
    return made;
}

// The texts and separator names that differ between windows come in `names`; the rest are fixed
// here.
WebActions createHelpActions(QMenuBar* bar, const HelpMenuNames& names) {
    WebActions made{};
    QMenu* help = c::menu(bar, "mnuHelp", QStringLiteral("&Help"));
    made.mnuOnline = c::item(help, "mnuOnline", QStringLiteral("&Online Help"));
    made.mnuVisit = c::item(help, "mnuVisit", QStringLiteral("&Visit Us Online"));
    c::separator(help, names.firstSeparator);
    made.mnuUpdate = c::item(help, "mnuUpdate", names.update);
    c::separator(help, names.secondSeparator);
    made.mnuAbout = c::item(help, "mnuAbout", QStringLiteral("&About Software"));
    // Donate and the make-money item sit on the menu bar itself, not under Help.
    made.mnuDonate = c::item(bar, "mnuDonate", QStringLiteral("&Donate"));
    // Switched off for good; shown greyed so the menu bar reads as it always has.
    made.mnuMakeMoneyOnline = c::item(bar, "mnuMakeMoneyOnline", names.makeMoneyOnline);
    made.mnuMakeMoneyOnline->setEnabled(false);
    return made;
}

// A row whose control is neither a LinkLabel nor a QAction gets no connection and is passed over
// silently.
void linkPages(std::initializer_list<PageLink> rows) {
    for (const PageLink& row : rows) {
        // The key is copied into the lambda, so it outlives `rows` and the bytes it pointed to.
        const QString key = QString::fromLatin1(row.pageKey);
        const auto open = [key] { OpenWebPage(key); };
        // The control itself is the connection's context, so the connection ends when the control
        // is deleted.
        if (auto* label = qobject_cast<LinkLabel*>(row.control))
            QObject::connect(label, &LinkLabel::clicked, label, open);
        else if (auto* action = qobject_cast<QAction*>(row.control))
            QObject::connect(action, &QAction::triggered, action, open);
    }
}

} // namespace orv::parts
