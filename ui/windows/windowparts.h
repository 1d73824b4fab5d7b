#pragma once

#include <QRect>
#include <QString>

#include <initializer_list>

class LinkLabel;
class QAction;
class QMenuBar;
class QObject;
class QWidget;

// The parts the main and reading windows share, built in one place: the forum banner, the two
// offers, the help menus and the web links.
namespace orv::parts {

// The forum banner "Label61" across the top band; it opens the home page.
LinkLabel* forumBanner(QWidget* band, QRect box);

// The co-branding and full-branding offers in one place of the bottom band, each opening its
// page; the full-branding one is in front until something brings the other forward.
struct Offers {
    LinkLabel* lblCobrand;
    LinkLabel* lblFullBrand;
};
Offers offers(QWidget* band, QRect place, Qt::Alignment alignment);

// What differs between the two windows' help menus.
struct HelpMenuNames {
    const char* firstSeparator;
    const char* secondSeparator;
    QString update;          // the caption of "Check for Software Update"
    QString makeMoneyOnline; // the caption of the switched-off command
};

// The Help menu, Donate and the switched-off Make Money Online, appended to the menu bar, each
// web command opening its page. Returns About, which the window connects.
QAction* createHelpActions(QMenuBar* bar, const HelpMenuNames& names);

// One row of a window's web links: a click on the control (a link label or a menu command)
// opens the maker's page of that key.
struct PageLink {
    QObject* control;
    const char* pageKey;
};
void linkPages(std::initializer_list<PageLink> rows);

} // namespace orv::parts
