// Under German, French and Spanish every window and every message speaks that language: each
// text is compared with what the same control or message says in English, and only proper
// names may read the same. A reading saved under any language opens under every other.

#include "uitestutil.h"

#include "engine/birthdetails.h"
#include "persistence/scrambler.h"
#include "platform/platform.h"
#include "platform/translation.h"
#include "platform/updatereminder.h"
#include "platform/webpages.h"
#include "support/languages.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/opencommand.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <map>
#include <string>

using namespace uitest;

namespace {

// One owner of the windows for every case here; each case closes what it opened.
orv::WindowManager& windows() {
    // Created on first use and never deleted, so the same manager outlives every test in this
    // file.
    static auto* const manager = new orv::WindowManager;
    return *manager;
}

frmMain* newMainWindow() {
    return windows().createMainWindow(orv::WindowManager::ReadingAhead::Skip);
}

// Built during static initialisation. The tests compare each of these languages against English,
// which they run on its own.
const std::vector<std::string> kLanguages = testsupport::translatedLanguages();

// What may read the same as in English: proper names everywhere, and the few words a language
// writes as English does.
bool sameIsRight(const std::string& language, const QString& text) {
    // Texts allowed to match English in every language: the program's names, its web address and
    // the saved-file type.
    static const QStringList everywhere = {
        orv::programCaption(), orv::kProgramTitle, orv::kMakerWebAddress,
        // The name of the saved reading's file type.
        QStringLiteral("Kestra Free Orvalin"), QStringLiteral("Kestra Free Orvalin (*.orv)")};
    // A language's own list is fetched once and then cached. Texts are trimmed before they are
    // looked up in it, but not for the shared list.
    static std::map<std::string, QSet<QString>> inLanguage;
    if (!inLanguage.contains(language))
        inLanguage[language] = testsupport::keptAsEnglish(language);
    return everywhere.contains(text) || inLanguage[language].contains(text.trimmed());
}

// The reading's values that are proper names: the rune stones, their other names and the gods.
bool holdsProperName(const QString& control) {
    // Label texts of these controls are left out of textsOf altogether, because the values they
    // show stay the same in every language.
    static const QStringList named = {QStringLiteral("lblCorrespondingRuneStone"),
                                      QStringLiteral("lblAlternativeName"),
                                      QStringLiteral("lblNordicGod"),
                                      QStringLiteral("lblStoneWithPlanet"),
                                      QStringLiteral("lblAlternativeNameWithPlanet"),
                                      QStringLiteral("lblGodWithPlanet")};
    return named.contains(control);
}

struct Shown {
    QString where; // the control's name path and what of it is shown
    QString text;
};

// Texts with no letter, such as "", "31" or ":", are never collected, so numbers and punctuation
// are not flagged as untranslated.
bool hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Joins parent names down to the object, stopping below the window. For example, a button cmdOK
// inside a group named grp gives "grp/cmdOK". An unnamed parent still adds an empty segment, which
// keeps the path the same across languages.
QString pathOf(const QObject* object, const QObject* window) {
    QString path = object->objectName();
    for (const QObject* p = object->parent(); p && p != window; p = p->parent())
        path.prepend(p->objectName() + QLatin1Char('/'));
    return path;
}

// Every text a window shows or has read out, in a fixed order, so two languages line up.
QList<Shown> textsOf(const QWidget* window) {
    // The order comes from findChildren, which is the same for two windows built the same way.
    // That lets expectAllTranslated pair the texts by index. Each widget adds its accessible texts
    // and tooltip first, then what its kind shows; the first matching cast wins.
    QList<Shown> all;
    const auto add = [&](const QObject* object, const char* what, const QString& text) {
        if (hasWords(text))
            all.append({pathOf(object, window) + QLatin1Char(' ') + QLatin1String(what), text});
    };
    add(window, "title", window->windowTitle());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        add(w, "tooltip", w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!holdsProperName(label->objectName()))
                add(w, "text", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            add(w, "text", button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            add(w, "title", group->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholder", edit->placeholderText());
        } else if (const auto* paragraph = qobject_cast<const QPlainTextEdit*>(w)) {
            add(w, "text", paragraph->toPlainText());
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, "entry", list->itemText(i));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, "tab", tabs->tabText(i));
        }
    }
    // Menu entries are QActions rather than widgets, so they are collected separately.
    for (const QAction* action : window->findChildren<QAction*>())
        add(action, "menu", action->text());
    return all;
}

void expectAllTranslated(const std::string& language, const QList<Shown>& english,
                         const QList<Shown>& translated, const std::string& window) {
    // Fails hard on a count or path mismatch, because after that the texts at the same index no
    // longer belong to the same control.
    ASSERT_EQ(english.size(), translated.size()) << language << " " << window;
    for (qsizetype i = 0; i < english.size(); ++i) {
        ASSERT_EQ(english[i].where, translated[i].where) << language << " " << window;
        // A text that differs from English passes; one that is unchanged passes only if it is
        // allowed to match.
        if (english[i].text == translated[i].text) {
            EXPECT_TRUE(sameIsRight(language, english[i].text))
                << language << " " << window << " " << english[i].where.toStdString()
                << " still reads \"" << english[i].text.toStdString() << '"';
        }
    }
}

// Every window the program shows, the reading's on each tab, as texts.
std::map<std::string, QList<Shown>> walkWindows(const std::string& language) {
    // installTranslations returns the language it installed. It must be empty for English and the
    // requested code for every other language.
    EXPECT_EQ(orv::installTranslations({QString::fromStdString(language)}).toStdString(),
              language == "en" ? "" : language);
    std::map<std::string, QList<Shown>> seen;
    // Resetting gives every language the same reading, so both walks show the same windows with
    // the same values.
    modStavemancy::reset();
    frmMain* main = newMainWindow();
    forEveryWindow(windows(), main, [&](const std::string& name, QWidget* window) {
        if (name == "main window") {
            // The main window is taken twice, once with each offer brought forward, because only
            // one offer's texts can be shown at a time.
            for (const bool coBrand : {false, true}) {
                main->bringOfferForward(coBrand);
                seen[coBrand ? "main window, co-brand offer" : "main window"] = textsOf(main);
            }
            return;
        }
        seen[name] = textsOf(window);
        // The report body is kept as one text under its own key. The test then checks it line by
        // line instead of lining it up with English.
        if (name == "report window")
            seen["report"] = {
                {QStringLiteral("report"), static_cast<frmSave*>(window)->RTB->toPlainText()}};
    });
    return seen;
}

class Languages : public ::testing::Test {
protected:
    // Installing an empty list ends each test in English, so the next test does not inherit a
    // translation.
    void TearDown() override {
        closeAllWindows();
        orv::installTranslations({});
    }
    FakePlatform fake;
};

TEST_F(Languages, EveryWindowSpeaksTheLanguage) {
    const auto english = walkWindows("en");
    for (const std::string& language : kLanguages) {
        const auto translated = walkWindows(language);
        for (const auto& [window, texts] : english) {
            if (window == "report")
                continue;
            expectAllTranslated(language, texts, translated.at(window), window);
        }
        // The report's own words: the signature, the titles and every label before a value.
        const QString report = translated.at("report").constFirst().text;
        for (const QString& line :
             english.at("report").constFirst().text.split(QLatin1Char('\n'))) {
            const qsizetype label = line.indexOf(QStringLiteral(" :-"));
            const QString words = label > 0 ? line.left(label + 3) : line;
            if (label > 0 || line.startsWith(QStringLiteral("Orvalin Reading")) ||
                line.startsWith(QStringLiteral("Report Generated"))) {
                EXPECT_FALSE(report.contains(words) && !sameIsRight(language, words))
                    << language << " report still has \"" << words.toStdString() << '"';
            }
        }
    }
}

TEST_F(Languages, TheMonthListShowsTheLanguagesMonthsInOrder) {
    // A few spelt out, as a reader of each language checks them.
    const std::map<std::string, std::pair<const char*, const char*>> spelt = {
        {"en", {"January", "December"}},
        {"de", {"Januar", "Dezember"}},
        {"fr", {"janvier", "décembre"}},
        {"es", {"enero", "diciembre"}},
        {"ar", {"يناير", "ديسمبر"}}};
    // Runs over every language, English included. Only some of them have spelt-out names to check
    // in addition.
    for (const std::string& language : testsupport::allLanguages()) {
        orv::installTranslations({QString::fromStdString(language)});
        frmMain& main = *newMainWindow();
        QComboBox* months = main.cmbMonth();
        ASSERT_EQ(months->count(), 12) << language;
        if (const auto found = spelt.find(language); found != spelt.end()) {
            EXPECT_EQ(months->itemText(0), QString::fromUtf8(found->second.first)) << language;
            EXPECT_EQ(months->itemText(11), QString::fromUtf8(found->second.second)) << language;
        }
        // The shown text follows the language, while the item data stays the English entry. That
        // way the chosen month means the same thing in every language.
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(months->itemText(month),
                      language == "en" ? orv::monthEntries().at(month)
                                       : QLocale(QString::fromStdString(language))
                                             .standaloneMonthName(month + 1, QLocale::LongFormat))
                << language << " month " << month;
            EXPECT_EQ(months->itemData(month).toString(), orv::monthEntries().at(month))
                << language << " month " << month;
        }
        // The day and year lists show numbers in the language's digits and carry Western ones.
        const bool arabicDigits = language == "ar";
        // Index 30 is day 31 and index 0 is year 1900. Arabic shows them in Arabic-Indic digits,
        // while the data keeps Western digits.
        EXPECT_EQ(main.cmbDate()->itemText(30),
                  arabicDigits ? QStringLiteral("٣١") : QStringLiteral("31"))
            << language;
        EXPECT_EQ(main.cmbYear()->itemText(0),
                  arabicDigits ? QStringLiteral("١٩٠٠") : QStringLiteral("1900"))
            << language;
        EXPECT_EQ(main.cmbDate()->itemData(30).toString(), QStringLiteral("31")) << language;
        EXPECT_EQ(main.cmbYear()->itemData(0).toString(), QStringLiteral("1900")) << language;
        closeAllWindows();
    }
}

// One message of the program, brought up on purpose.
struct MessageCase {
    const char* name;
    std::function<void(FakePlatform&, frmMain*, const QString& folder)> bringUp;
};

// A new FakePlatform per run collects only this case's messages, in this language. Closing the
// windows afterwards leaves nothing open for the next run.
QList<FakePlatform::Message> messagesIn(const std::string& language, const MessageCase& c,
                                        const QString& folder) {
    orv::installTranslations({QString::fromStdString(language)});
    FakePlatform fake;
    modStavemancy::reset();
    auto* main = newMainWindow();
    main->show();
    c.bringUp(fake, main, folder);
    closeAllWindows();
    return fake.messages;
}

// A null address leaves that field as the screen filled it.
frmExitScreen* exitScreenWith(const char* email, const char* friendEmail) {
    windows().showExitScreen();
    frmExitScreen* screen = windows().exitScreen();
    const auto field = [screen](const char* name) {
        return screen->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    if (email)
        field("txtEmail")->setText(QString::fromLatin1(email));
    if (friendEmail)
        field("txtFriendEmail")->setText(QString::fromLatin1(friendEmail));
    return screen;
}

void submit(frmExitScreen* screen) {
    screen->findChild<QPushButton*>(QStringLiteral("cmdSubmit"))->click();
}

TEST_F(Languages, EveryMessageSpeaksTheLanguage) {
    const MessageCase cases[] = {
        {"no name",
         [](FakePlatform&, frmMain* main, const QString&) { main->cmdStavemancy_Click(); }},
        {"a digit typed into the name",
         [](FakePlatform&, frmMain* main, const QString&) {
             QTest::keyClick(main->txtName(), Qt::Key_1);
         }},
        {"the 30th of February",
         [](FakePlatform&, frmMain* main, const QString&) {
             main->txtName()->setText(QStringLiteral("Ann"));
             // Index 29 is day 30 and index 1 is February, a date the program must reject.
             main->cmbDate()->setCurrentIndex(29);
             main->cmbMonth()->setCurrentIndex(1);
             main->cmdStavemancy_Click();
         }},
        {"a file that is no saved reading",
         [](FakePlatform&, frmMain* main, const QString& folder) {
             orv::OpenSavedReadingFile(main, folder + QStringLiteral("/notes.txt"));
         }},
        {"a folder named as a saved reading",
         [](FakePlatform&, frmMain* main, const QString& folder) {
             // A folder whose name ends in .orv, to be opened as if it were a file.
             QDir(folder).mkpath(QStringLiteral("folder.orv"));
             orv::OpenSavedReadingFile(main, folder + QStringLiteral("/folder.orv"));
         }},
        {"no browser",
         [](FakePlatform& fake, frmMain*, const QString&) {
             fake.browserRefuses = true;
             orv::OpenWebPage(QStringLiteral("home-page"));
         }},
        {"the update reminder",
         [](FakePlatform& fake, frmMain*, const QString&) {
             // Writes an encoded setting under Settings/ before the reminder runs, so that it has
             // a message to show.
             fake.settings()->setValue(QStringLiteral("Settings/") +
                                           orv::EncodeText(QStringLiteral("Duration")),
                                       orv::EncodeText(QStringLiteral("2026-01-01")));
             orv::UpdateReminder();
         }},
        {"a save that fails",
         [](FakePlatform& fake, frmMain* main, const QString& folder) {
             main->txtName()->setText(QStringLiteral("Ann"));
             main->cmdStavemancy_Click();
             frmSave report(windows(), windows().readingWindow());
             // The path's folder does not exist, so the save fails and shows its message.
             fake.saveFileNames.enqueue(folder + QStringLiteral("/missing/reading.orv"));
             report.cmdSave_Click();
         }},
        {"e-mail addresses without an @",
         [](FakePlatform&, frmMain*, const QString&) { submit(exitScreenWith(nullptr, nullptr)); }},
        {"the same e-mail address twice",
         [](FakePlatform&, frmMain*, const QString&) {
             submit(exitScreenWith("ann@example.org", "ann@example.org"));
         }},
        {"a field left as it came",
         [](FakePlatform&, frmMain*, const QString&) {
             submit(exitScreenWith("ann@example.org", "bob@example.org"));
         }},
        {"a space in an e-mail address",
         [](FakePlatform&, frmMain*, const QString&) {
             frmExitScreen* screen = exitScreenWith(nullptr, nullptr);
             QTest::keyClick(screen->findChild<QLineEdit*>(QStringLiteral("txtEmail")),
                             Qt::Key_Space);
         }},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const MessageCase& c : cases) {
        const auto english = messagesIn("en", c, folder.path());
        // Without at least one English message, the comparisons below would pass without testing
        // anything.
        ASSERT_FALSE(english.isEmpty()) << c.name;
        for (const std::string& language : kLanguages) {
            const auto translated = messagesIn(language, c, folder.path());
            ASSERT_EQ(translated.size(), english.size()) << language << " " << c.name;
            for (qsizetype i = 0; i < english.size(); ++i) {
                // Every message text must differ from English. The caption stays the program
                // title, and the icon stays the same.
                EXPECT_NE(translated[i].text, english[i].text) << language << " " << c.name;
                EXPECT_EQ(translated[i].caption, orv::kProgramTitle) << language << " " << c.name;
                EXPECT_EQ(translated[i].icon, english[i].icon) << language << " " << c.name;
            }
        }
    }
}

// The report's personal block and first value as each language writes them: its own date order
// and punctuation, English exactly as it always was.
TEST_F(Languages, TheReportWritesTheDateAndLabelsAsTheLanguageDoes) {
    struct DateCase {
        const char* language;
        int day, month, year;
        const char* name;
        const char* date;
        const char* stone;
    };
    const DateCase cases[] = {
        {"en", 5, 4, 1980, "Name :- ANN", "Date Of Birth :- April/5/1980",
         "Corresponding Rune Stone :-Fehu"},
        {"en", 1, 5, 2050, "Name :- ANN", "Date Of Birth :- May/1/2050",
         "Corresponding Rune Stone :-Uruz"},
        {"de", 5, 4, 1980, "Name: ANN", "Geburtsdatum: 5. April 1980",
         "Zugehöriger Runenstein: Fehu"},
        {"de", 1, 5, 2050, "Name: ANN", "Geburtsdatum: 1. Mai 2050",
         "Zugehöriger Runenstein: Uruz"},
        {"fr", 5, 4, 1980, "Nom\u00a0: ANN", "Naissance\u00a0: 5 avril 1980",
         "Pierre runique\u00a0: Fehu"},
        {"fr", 1, 5, 2050, "Nom\u00a0: ANN", "Naissance\u00a0: 1er mai 2050",
         "Pierre runique\u00a0: Uruz"},
        {"es", 5, 4, 1980, "Nombre: ANN", "Nacimiento: 5 de abril de 1980", "Piedra rúnica: Fehu"},
        {"es", 1, 5, 2050, "Nombre: ANN", "Nacimiento: 1 de mayo de 2050", "Piedra rúnica: Uruz"},
        {"ar", 5, 4, 1980, "الاسم: ANN", "تاريخ الميلاد: ٥ أبريل ١٩٨٠", "حجر الرونة المقابل: Fehu"},
        {"ar", 1, 5, 2050, "الاسم: ANN", "تاريخ الميلاد: ١ مايو ٢٠٥٠", "حجر الرونة المقابل: Uruz"},
    };
    for (const DateCase& c : cases) {
        const std::string what = std::string(c.language) + " " + c.date;
        orv::installTranslations({QString::fromLatin1(c.language)});
        modStavemancy::reset();
        auto* main = newMainWindow();
        main->show();
        main->txtName()->setText(QStringLiteral("ANN"));
        main->cmbDate()->setCurrentIndex(c.day - 1);
        main->cmbMonth()->setCurrentIndex(c.month - 1);
        // The year list starts at kFirstYear, so its index is the year minus that value.
        main->cmbYear()->setCurrentIndex(c.year - orv::kFirstYear);
        main->cmdStavemancy_Click();
        ASSERT_NE(windows().readingWindow(), nullptr) << what;
        {
            // The report is built on the stack and destroyed at the end of the block, before the
            // windows are closed.
            frmSave report(windows(), windows().readingWindow());
            // The raw text keeps the no-break spaces French puts before a colon.
            const QStringList lines =
                report.RTB->document()->toRawText().split(QChar::ParagraphSeparator);
            // Index 2 holds the name, 4 the birth date and 8 the first stone line. At least nine
            // paragraphs are needed to read index 8.
            ASSERT_GE(lines.size(), 9) << what;
            EXPECT_EQ(lines[2], QString::fromUtf8(c.name)) << what;
            EXPECT_EQ(lines[4], QString::fromUtf8(c.date)) << what;
            EXPECT_EQ(lines[8], QString::fromUtf8(c.stone)) << what;
        }
        closeAllWindows();
    }
}

// Texts the desktop's own dialogs show for the program: the Save dialog's title, the file type
// in both dialogs and the Open dialog's word when the chosen name is no file.
TEST_F(Languages, TheFileDialogsSpeakTheLanguage) {
    // Collects, in order, the Save dialog's title and filter, the Open dialog's title and filter,
    // and the file-not-found text. Index 1 and index 3 are therefore the two filters.
    const auto dialogTexts = [this](const std::string& language) {
        orv::installTranslations({QString::fromStdString(language)});
        FakePlatform desktop;
        modStavemancy::reset();
        auto* main = newMainWindow();
        main->show();
        main->txtName()->setText(QStringLiteral("Ann"));
        main->cmdStavemancy_Click();
        {
            frmSave report(windows(), windows().readingWindow());
            report.cmdSave_Click();
        }
        main->cmdOpen_Click();
        closeAllWindows();
        QStringList texts;
        if (!desktop.saveDialogs.isEmpty())
            texts << desktop.saveDialogs[0].title << desktop.saveDialogs[0].filter;
        if (!desktop.openDialogs.isEmpty())
            texts << desktop.openDialogs[0].title << desktop.openDialogs[0].filter;
        texts << orv::fileNotFoundMessage(QStringLiteral("/tmp/reading.orv"));
        return texts;
    };
    const QStringList english = dialogTexts("en");
    // Five texts means both dialogs were recorded under English.
    ASSERT_EQ(english.size(), 5);
    for (const std::string& language : kLanguages) {
        const QStringList translated = dialogTexts(language);
        ASSERT_EQ(translated.size(), english.size()) << language;
        for (qsizetype i = 0; i < english.size(); ++i)
            EXPECT_NE(translated[i], english[i]) << language << " " << english[i].toStdString();
        // The pattern stays, so the dialogs still show only saved readings.
        EXPECT_TRUE(translated[1].endsWith(QStringLiteral(" (*.orv)"))) << language;
        EXPECT_TRUE(translated[3].endsWith(QStringLiteral(" (*.orv)"))) << language;
    }
}

// A reading saved under one language, as a file, and as it opens under another.
class SavedAcrossLanguages : public Languages {
protected:
    // Always saves the same reading. Index 28 is day 29, index 1 is February, and index 80 is 1980
    // with the year list starting at 1900. The file's bytes are returned, or an empty array if it
    // cannot be read.
    QByteArray saveUnder(const std::string& language, const QString& path) {
        orv::installTranslations({QString::fromStdString(language)});
        modStavemancy::reset();
        auto* main = newMainWindow();
        main->show();
        main->txtName()->setText(QStringLiteral("Ann Marie"));
        main->cmbDate()->setCurrentIndex(28);
        main->cmbMonth()->setCurrentIndex(1);
        main->cmbYear()->setCurrentIndex(80);
        main->cmdStavemancy_Click();
        {
            frmSave report(windows(), windows().readingWindow());
            fake.saveFileNames.enqueue(path);
            report.cmdSave_Click();
        }
        closeAllWindows();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SavedAcrossLanguages, OpensTheSameReadingUnderEveryLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString englishPath = folder.filePath(QStringLiteral("en.orv"));
    // The English file is the reference that every other language's file must match byte for byte.
    const QByteArray english = saveUnder("en", englishPath);
    ASSERT_FALSE(english.isEmpty());
    const std::vector<std::string> all = testsupport::allLanguages();
    for (const std::string& saved : all) {
        const QString path =
            folder.filePath(QString::fromStdString(saved) + QStringLiteral(".orv"));
        // For English, the file already saved above is reused.
        if (saved != "en") {
            // The file is the same whatever the language it was saved under.
            EXPECT_EQ(saveUnder(saved, path), english) << "saved under " << saved;
        }
        // Each saved file is opened under every language. The module keeps the English month and
        // sun sign whatever the language, while the month list shows that language's name for
        // February.
        for (const std::string& opened : all) {
            const std::string pair = "saved under " + saved + ", opened under " + opened;
            orv::installTranslations({QString::fromStdString(opened)});
            modStavemancy::reset();
            auto* main = newMainWindow();
            main->show();
            orv::OpenSavedReadingFile(main, path);
            EXPECT_TRUE(fake.messages.isEmpty()) << pair;
            ASSERT_NE(windows().readingWindow(), nullptr) << pair;
            EXPECT_EQ(modStavemancy::strName, QStringLiteral("Ann Marie")) << pair;
            EXPECT_EQ(modStavemancy::intDate, 29) << pair;
            EXPECT_EQ(modStavemancy::strMonth, QStringLiteral("February")) << pair;
            EXPECT_EQ(modStavemancy::intYear, 1980) << pair;
            EXPECT_EQ(modStavemancy::strSunSign, QStringLiteral("Pisces")) << pair;
            EXPECT_EQ(main->cmbMonth()->currentText(), orv::shownMonthName(1)) << pair;
            closeAllWindows();
        }
    }
}

} // namespace
