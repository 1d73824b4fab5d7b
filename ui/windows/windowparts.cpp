/*
 * Builds the controls the windows share: the forum banner, two offer labels stacked in one box,
 * and the Help, Donate and Make Money Online commands. Each builder then hands its clickable
 * controls to linkPages, which ties each one to a web page key. Only About is left unconnected and
 * is returned to the caller.
 */
#include "ui/windows/windowparts.h"

#include "platform/webpages.h"
#include "ui/controls/controls.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/windowstyle.h"
#include "ui/windows/offertexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

namespace orv::parts {

namespace c = orv::controls;
namespace s = orv::style;

LinkLabel* forumBanner(QWidget* band, QRect box) {
    LinkLabel* banner = c::linkLabel(band, {.name = "Label61",
                                            .text = forumBannerText(),
                                            .box = box,
                                            .points = 9,
                                            .colour = s::kDarkGreen,
                                            .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // A click opens the page stored under "home-page" through OpenWebPage.
    linkPages({{banner, "home-page"}});
    return banner;
}

Offers offers(QWidget* band, QRect place, Qt::Alignment alignment) {
    // Created in this order, the full-branding offer lies on top.
    Offers made{};
    // Both labels get the same box, so they overlap exactly.
    made.lblCobrand = c::linkLabel(band, {.name = "lblCobrand",
                                          .text = coBrandOffer(),
                                          .box = place,
                                          .colour = s::kBlue,
                                          .alignment = alignment});
    made.lblFullBrand = c::linkLabel(band, {.name = "lblFullBrand",
                                            .text = fullBrandOffer(),
                                            .box = place,
                                            .colour = s::kBlue,
                                            .alignment = alignment});
    // The opaque fill lets the upper label hide the lower one; transparent labels would show both
    // texts drawn over each other.
    for (LinkLabel* label : {made.lblCobrand, made.lblFullBrand})
        s::setBackground(label, s::buttonFace());
    // The one underneath cannot be seen, so the keyboard does not stop on it either.
    made.lblCobrand->setFocusPolicy(Qt::NoFocus);
    linkPages({{made.lblCobrand, "co-brand"}, {made.lblFullBrand, "fully-branded"}});
    return made;
}

QAction* createHelpActions(QMenuBar* bar, const HelpMenuNames& names) {
    QMenu* help = c::menu(bar, "mnuHelp", QCoreApplication::translate("orv::HelpMenu", "&Help"));
    QAction* online =
        c::item(help, "mnuOnline", QCoreApplication::translate("orv::HelpMenu", "&Online Help"));
    QAction* visit =
        c::item(help, "mnuVisit", QCoreApplication::translate("orv::HelpMenu", "&Visit Us Online"));
    c::separator(help, names.firstSeparator);
    QAction* update = c::item(help, "mnuUpdate", names.update);
    c::separator(help, names.secondSeparator);
    QAction* about =
        c::item(help, "mnuAbout", QCoreApplication::translate("orv::HelpMenu", "&About Software"));
    // Donate and Make Money Online are given the bar itself, not the Help menu, as their parent.
    QAction* donate =
        c::item(bar, "mnuDonate", QCoreApplication::translate("orv::HelpMenu", "&Donate"));
    // Switched off for good; shown greyed so the menu bar reads as it always has.
    QAction* makeMoney = c::item(bar, "mnuMakeMoneyOnline", names.makeMoneyOnline);
    // The link is still wired below, but a disabled action does not emit triggered, so the page
    // stays closed.
    makeMoney->setEnabled(false);
    linkPages({{online, "help-web-page"},
               {visit, "home-page"},
               {update, "download-web-page"},
               {donate, "donate"},
               {makeMoney, "fully-branded"}});
    return about;
}

void linkPages(std::initializer_list<PageLink> rows) {
    for (const PageLink& row : rows) {
        // The key is read as Latin-1 and copied into the lambda, so it outlives the temporary rows
        // list.
        const QString key = QString::fromLatin1(row.pageKey);
        const auto open = [key] { OpenWebPage(key); };
        // A null control, or one that is neither a LinkLabel nor a QAction, is skipped without
        // notice. The control is also the connection's context, so the link ends when the control
        // is destroyed.
        if (auto* label = qobject_cast<LinkLabel*>(row.control))
            QObject::connect(label, &LinkLabel::clicked, label, open);
        else if (auto* action = qobject_cast<QAction*>(row.control))
            QObject::connect(action, &QAction::triggered, action, open);
    }
}

} // namespace orv::parts
