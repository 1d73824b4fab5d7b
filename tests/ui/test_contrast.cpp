// Every window under the default look, the desktop's, a dark palette, a high-contrast one and
// every Qt style users run it under: each control's text is measured on screen against what
// lies behind it, and no look may make it less readable than the default look does (or, where
// that is higher, than 4.5:1).

#include "uitestutil.h"

#include "contrast.h"

#include "ui/controls/highcontrast.h"
#include "ui/controls/picturebox.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <vector>

using namespace uitest;

namespace {

// The contrast of drawn text: the pixels that change when the text goes, each against what is
// there without it. The 90th percentile stands for the glyphs' cores rather than their
// anti-aliased edges. 0 when nothing was drawn.
double textContrast(const QImage& with, const QImage& without) {
    // One ratio per pixel that differs between the two grabs, so the count of entries is the
    // number of pixels the text touches.
    std::vector<double> ratios;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ratios.push_back(contrast(with.pixel(x, y), without.pixel(x, y)));
    // Fewer than eight changed pixels counts as no text at all; the 0 returned then fails the
    // default look's check that every measured text reads above 1.5:1.
    if (ratios.size() < 8)
        return 0;
    std::sort(ratios.begin(), ratios.end());
    // Integer division picks the index: 20 changed pixels give 20 * 9 / 10 = 18, the nineteenth
    // smallest ratio; with exactly 8 pixels the index is 7, the largest.
    return ratios[ratios.size() * 9 / 10];
}

// Grabs part of a window as the user sees it, before and after `removeText`, then puts the
// text back with `restore`.
double measure(QWidget* window, QWidget* w, QRect part, const std::function<void()>& removeText,
               const std::function<void()>& restore) {
    // The part is given in w's coordinates and grabbed from the window, so its top-left is mapped
    // into the window and the rectangle clipped to the window, keeping a control that runs past
    // the window's edge to the part actually on screen.
    const QRect area = QRect(w->mapTo(window, part.topLeft()), part.size()) & window->rect();
    // Both grabs are converted to the same format so that comparing pixel() values finds only the
    // pixels the text changed.
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // The order matters: the text goes between the two grabs and comes back after the second, so
    // the next control is measured in a window that looks as it did before.
    removeText();
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    restore();
    return textContrast(with, without);
}

// The text contrast of every control of `window` that shows text and can be seen, by name.
std::map<std::string, double> textContrasts(QWidget* window, const std::string& prefix) {
    std::map<std::string, double> result;
    // findChildren is recursive, so nested controls are measured too; hidden controls, controls
    // with nothing on screen and picture boxes are skipped.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty() || qobject_cast<PictureBox*>(w))
            continue;
        // Results are keyed by prefix and object name, and the test pairs these keys across looks,
        // so a control must keep its name and visibility from look to look to be compared.
        const std::string name = prefix + " " + w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QString text = label->text();
            result[name] = measure(
                window, w, w->rect(), [=] { label->setText(QString()); },
                [=] { label->setText(text); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            const QString text = button->text();
            result[name] = measure(
                window, w, w->rect(), [=] { button->setText(QString()); },
                [=] { button->setText(text); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->text().isEmpty()) {
            const QString text = edit->text();
            result[name] = measure(
                window, w, w->rect(), [=] { edit->setText(QString()); },
                [=] { edit->setText(text); });
        } else if (auto* list = qobject_cast<QComboBox*>(w); list && list->currentIndex() >= 0) {
            const int at = list->currentIndex();
            const QString text = list->itemText(at);
            result[name] = measure(
                window, w, w->rect(), [=] { list->setItemText(at, QString()); },
                [=] { list->setItemText(at, text); });
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            const QString text = box->toPlainText();
            // Plain and rich text are drawn in the viewport, so the viewport and its own rectangle
            // are grabbed rather than the whole control with its frame and scroll bars.
            result[name] = measure(
                window, box->viewport(), box->viewport()->rect(),
                [=] { box->setPlainText(QString()); }, [=] { box->setPlainText(text); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            // Last use of the window: the report is not put back.
            result[name] = measure(
                window, rich->viewport(), rich->viewport()->rect(), [=] { rich->clear(); }, [] {});
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            const QString title = group->title();
            // The title alone, without the frame line that moves when it goes.
            QStyleOptionGroupBox option;
            // initFrom fills in the group's state, rectangle, palette and font, so the style lays
            // out the label rectangle just as it does when it paints the box.
            option.initFrom(group);
            option.text = title;
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The label rectangle is in the group's coordinates, which is what measure expects for
            // w.
            const QRect strip = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            result[name] = measure(
                window, w, strip, [=] { group->setTitle(QString()); },
                [=] { group->setTitle(title); });
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // Each tab is measured on its own and keyed by its index, so a tab bar adds one result
            // per tab.
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i);
                result[name + " tab " + std::to_string(i)] = measure(
                    window, w, tabs->tabRect(i), [=] { tabs->setTabText(i, QString()); },
                    [=] { tabs->setTabText(i, text); });
            }
        }
    }
    return result;
}

// Builds on MainWindowTest for main, windows, enter and generate, and adds a way to measure every
// window under whatever look is applied.
class Contrast : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        // The desktop's style and palette are put back after the base teardown, so the next test
        // does not start under the last look applied here.
        applyLook({"desktop", startingStyle(), standardPalette()});
    }

    // Every window under the application's palette as it is now.
    std::map<std::string, double> everyWindow() {
        // Each call starts with fresh windows, so every control takes on the palette and style
        // that were just applied.
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        std::map<std::string, double> all = textContrasts(main, "main");
        enter("ann", 31, 8, 1980);
        frmDisplay* reading = generate();
        EXPECT_NE(reading, nullptr);
        // With no reading window the result holds only the main window's controls; the size checks
        // in the callers then flag the shortfall.
        if (!reading)
            return all;
        auto* tabs = child<QTabWidget>(reading, "SSTab1");
        // Only the current tab's controls are visible, so each of the two tabs is shown in turn
        // and gets its own prefix; a control visible on both tabs is counted under each prefix.
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            all.merge(textContrasts(reading, "reading tab " + std::to_string(tab)));
        }
        {
            frmAbout about(reading);
            about.show();
            all.merge(textContrasts(&about, "about"));
        }
        {
            frmSave report(windows, reading);
            report.show();
            all.merge(textContrasts(&report, "report"));
        }
        windows.showExitScreen();
        if (QWidget* exitScreen = windows.exitScreen())
            all.merge(textContrasts(exitScreen, "exit screen"));
        return all;
    }
};

TEST_F(Contrast, NoStyleOrPaletteMakesAnyTextHarderToRead) {
    const std::vector<Look> looks = otherLooks();
    applyLook(defaultLook());
    const std::map<std::string, double> plain = everyWindow();
    // More than 60 measured texts guards against a run that found almost nothing to measure and so
    // passed trivially.
    ASSERT_GT(plain.size(), 60u);
    for (const auto& [name, ratio] : plain)
        EXPECT_GT(ratio, 1.5) << name << ": no readable text under the default look";

    for (const Look& look : looks) {
        applyLook(look);
        const std::map<std::string, double> themed = everyWindow();
        // Every look must measure as many texts as the default; a name the default never measured
        // is skipped in the comparison below.
        EXPECT_EQ(themed.size(), plain.size()) << look.name;
        for (const auto& [name, ratio] : themed) {
            const auto before = plain.find(name);
            if (before == plain.end())
                continue;
            // A little slack: anti-aliasing blends the same glyph a shade differently.
            EXPECT_GE(ratio, std::min(0.95 * before->second, 4.5))
                << look.name << ": " << name << " reads at " << ratio << ":1, by default at "
                << before->second << ":1";
        }
    }
}

// The high-contrast looks a desktop asks for: Qt's HighContrast styles, and under GTK's
// HighContrast theme (the _gtk3_highcontrast run) the desktop's own look.
std::vector<Look> highContrastLooks() {
    std::vector<Look> looks;
    for (const char* name : {"HighContrast", "HighContrastInverse"}) {
        // QStyleFactory::create returns a new style owned by the caller; it is used only for its
        // standard palette and then deleted.
        QStyle* style = QStyleFactory::create(QString::fromLatin1(name));
        if (!style) {
            // A missing style fails the test, but the loop goes on to try the other.
            ADD_FAILURE() << "the style " << name << " is not installed (adwaita-qt6)";
            continue;
        }
        looks.push_back({name, QString::fromLatin1(name), style->standardPalette()});
        delete style;
    }
    // The desktop look is added only when highContrastAsked() holds under the look in effect at
    // the moment of the call.
    if (orv::style::highContrastAsked())
        looks.push_back({"desktop", startingStyle(), standardPalette()});
    return looks;
}

TEST_F(Contrast, AHighContrastDesktopGetsEveryTextAtFourAndAHalfToOne) {
    for (const Look& look : highContrastLooks()) {
        applyLook(look);
        // ASSERT stops the test when a look fails to register as high contrast, since the 4.5:1
        // floor below is required only of high-contrast looks.
        ASSERT_TRUE(orv::style::highContrastAsked()) << look.name;
        const std::map<std::string, double> all = everyWindow();
        EXPECT_GT(all.size(), 60u) << look.name;
        for (const auto& [name, ratio] : all)
            EXPECT_GE(ratio, 4.5) << look.name << ": " << name << " reads at " << ratio << ":1";
    }
}

// Colours that must not move under the default look, by window and control: the program's own.
struct Colour {
    const char* window;
    const char* control;
    QPalette::ColorRole role;
    QColor colour;
};

const Colour kOwnColours[] = {
    {"frmMain", "Frame2", QPalette::Window, {255, 192, 128}},
    {"frmMain", "Frame1", QPalette::Window, {192, 255, 192}},
    {"frmMain", "Label7", QPalette::WindowText, {0, 0, 255}},
    {"frmMain", "Label61", QPalette::WindowText, {0, 64, 0}},
    {"frmMain", "txtName", QPalette::Base, {192, 255, 192}},
    {"frmMain", "txtName", QPalette::Text, {0, 64, 64}},
    {"frmMain", "cmdStavemancy", QPalette::Button, {192, 192, 192}},
    {"frmDisplay", "Label13", QPalette::WindowText, {255, 0, 255}},
    {"frmDisplay", "Label21", QPalette::WindowText, {255, 0, 255}},
    {"frmDisplay", "Label3", QPalette::WindowText, {255, 128, 0}},
    {"frmDisplay", "Label19", QPalette::WindowText, {255, 128, 0}},
    {"frmDisplay", "lblCorrespondingRuneStone", QPalette::WindowText, {0, 0, 255}},
    {"frmDisplay", "lblAlternativeName", QPalette::WindowText, {0, 64, 0}},
    {"frmDisplay", "Frame1", QPalette::Window, {192, 255, 192}},
    {"frmDisplay", "Frame5", QPalette::Window, {255, 192, 128}},
    {"frmDisplay", "txtAboutYourRuneStone", QPalette::Text, {0, 64, 0}},
    {"frmAbout", "Label2", QPalette::WindowText, {0, 64, 0}},
    {"frmAbout", "Line2", QPalette::WindowText, {0, 64, 0}},
    {"frmAbout", "frmAbout", QPalette::Window, {192, 255, 192}},
    {"frmSave", "frmSave", QPalette::Window, {192, 255, 192}},
    {"frmSave", "Label14", QPalette::WindowText, {0, 64, 0}},
    {"frmSave", "RTB", QPalette::Base, {255, 255, 255}},
    {"frmExitScreen", "frmExitScreen", QPalette::Window, {255, 255, 255}},
    {"frmExitScreen", "Frame6", QPalette::Window, {0, 0, 128}},
    {"frmExitScreen", "Label3", QPalette::WindowText, {255, 255, 255}},
    {"frmExitScreen", "lblGoToHome", QPalette::WindowText, {255, 255, 0}},
    {"frmExitScreen", "Check1", QPalette::WindowText, {0, 0, 192}},
};

// Under the default look every window keeps the program's colours; under a high-contrast one
// the same controls take the desktop's (the report's page keeps its paper).
TEST_F(Contrast, TheProgramsColoursStayUnlessTheDesktopAsksForHighContrast) {
    // The default look is checked first and is expected to keep the program's colours, unless
    // GTK_THEME already asks for high contrast.
    std::vector<Look> looks{defaultLook()};
    for (const Look& look : highContrastLooks())
        looks.push_back(look);
    for (const Look& look : looks) {
        applyLook(look);
        const bool high = orv::style::highContrastAsked();
        // High contrast is expected under every look except the default, and under the default
        // only when GTK_THEME begins with HighContrast.
        EXPECT_EQ(high,
                  look.name != "default" ||
                      qEnvironmentVariable("GTK_THEME").startsWith(QLatin1String("HighContrast")))
            << look.name;
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        enter("ann", 5, 4, 1980);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr);
        // The about box and report window are built but not shown; only their palettes are read.
        frmAbout about(reading);
        frmSave report(windows, reading);
        windows.showExitScreen();
        const std::map<std::string, QWidget*> shown{{"frmMain", main},
                                                    {"frmDisplay", reading},
                                                    {"frmAbout", &about},
                                                    {"frmSave", &report},
                                                    {"frmExitScreen", windows.exitScreen()}};
        // The application palette is read after applyLook, so it is the palette of the look under
        // test.
        const QPalette desktop = QApplication::palette();
        for (const Colour& c : kOwnColours) {
            QWidget* window = shown.at(c.window);
            QWidget* w = window->objectName() == QLatin1String(c.control)
                             ? window
                             : child(window, c.control);
            ASSERT_NE(w, nullptr) << c.control;
            const QColor now = w->palette().color(QPalette::Active, c.role);
            // The report's page, RTB, keeps its own white base even under high contrast.
            const bool page = QLatin1String(c.control) == QLatin1String("RTB");
            const QColor wanted =
                high && !page ? desktop.color(QPalette::Active, c.role) : c.colour;
            EXPECT_EQ(now, wanted) << look.name << " " << c.window << " " << c.control << " role "
                                   << int(c.role) << ": " << now.name().toStdString();
        }
    }
}

} // namespace
