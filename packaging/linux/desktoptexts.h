#pragma once

// The words of the desktop entry, the file type and the software centres' description. They are
// not compiled into anything: they stand here so that they come into the program's catalogues
// with its other texts, from which the build writes each language into the installed files
// (translate.cmake). The English here must be what the templates beside it say, blanks
// collapsed.

#include <QtGlobal>

namespace orv::desktop {

inline constexpr const char* kTexts[] = {
    //: The desktop entry's generic name, shown in menus beside the program's name.
    QT_TRANSLATE_NOOP("orv::Desktop", "Rune and Tarot Reading"),
    //: The desktop entry's comment, shown as a tooltip in menus.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "Pairs the rune stones with the tarot cards from a name and a date of birth"),
    //: Search words for the menus, each ended by a semicolon; keep the semicolons.
    QT_TRANSLATE_NOOP("orv::Desktop", "rune;tarot;astrology;sun sign;reading;"),
    //: The file manager's name for the file type of a saved reading.
    QT_TRANSLATE_NOOP("orv::Desktop", "Kestra Orvalin saved reading"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "Pair the rune stones with the tarot cards from a date of birth"),
    //: The software centre's description, first paragraph; a list follows it.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "Kestra Orvalin gives a reading that pairs the rune stones with the tarot "
                      "cards. Type a name, pick a date of birth and the program finds the sun sign "
                      "and shows, on two tabs:"),
    //: The software centre's description, first item of the list.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "the sign's rune stone with its other names, keywords, favourable colour, "
                      "Nordic god, a paragraph about it and its picture, beside the sign's tarot "
                      "card"),
    //: The software centre's description, second item of the list.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "the sign's favourable planet with that planet's rune stone and tarot card"),
    //: The software centre's description, second paragraph.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "A reading can be printed as a formatted report, exported to PDF through the "
                      "print dialog, saved as a small .orv file and opened again later with a "
                      "double-click."),
    //: The software centre's description, last paragraph.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "The report and some menus link to pages on the Kestra Orvalin web site, and "
                      "the closing screen offers a form to recommend the program to a friend: what "
                      "is typed there is handed to that web site in the browser."),
    //: The software centre's note on this version.
    QT_TRANSLATE_NOOP("orv::Desktop",
                      "Packaged for Debian, with a menu entry, this description and the .orv file "
                      "type opened by a double-click."),
    //: The caption of a screenshot in the software centre.
    QT_TRANSLATE_NOOP("orv::Desktop", "Name and date of birth"),
    //: The caption of a screenshot in the software centre.
    QT_TRANSLATE_NOOP("orv::Desktop", "A reading: the sun sign's rune stone and tarot card"),
    //: The caption of a screenshot in the software centre.
    QT_TRANSLATE_NOOP("orv::Desktop", "A reading: the favourable planet"),
    //: The caption of a screenshot in the software centre.
    QT_TRANSLATE_NOOP("orv::Desktop", "The report, ready to print or save"),
};

} // namespace orv::desktop
