// Run at 100 %, 150 % and 200 % and with a larger font dpi, with and without Qt's scaling: no
// control of any window clips its text, for every sign's reading.

#include "textfit.h"
#include "uitestutil.h"

#include "ui/frmabout.h"
#include "ui/frmexitscreen.h"
#include "ui/frmsave.h"

#include <QTabWidget>

using namespace uitest;

namespace {

// What this run was started with, for the failure messages.
std::string screenCase() {
    return "scale " + qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toStdString() +
           ", font dpi " + qEnvironmentVariable("QT_FONT_DPI", QStringLiteral("96")).toStdString() +
           (qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QStringLiteral("0") ? " unscaled"
                                                                                     : "") +
           ":";
}

class TextFits : public MainWindowTest {};

TEST_F(TextFits, OnEveryTabOfEverySignsReading) {
    const struct {
        int day, month;
        const char* sign;
    } signs[] = {
        {5, 4, "Aries"},         {21, 4, "Taurus"},    {21, 5, "Gemini"},   {21, 6, "Cancer"},
        {23, 7, "Leo"},          {31, 8, "Virgo"},     {21, 9, "Libra"},    {20, 11, "Scorpio"},
        {21, 11, "Sagittarius"}, {19, 1, "Capricorn"}, {20, 1, "Aquarius"}, {29, 2, "Pisces"},
    };
    for (const auto& s : signs) {
        closeAllWindows();
        main = windows.createMainWindow();
        main->show();
        enter("ann", s.day, s.month, 1980);
        frmDisplay* reading = generate();
        ASSERT_NE(reading, nullptr) << s.sign;
        auto* tabs = child<QTabWidget>(reading, "SSTab1");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            expectTextFits(reading, screenCase() + " " + s.sign + " tab " + std::to_string(tab));
        }
    }
}

TEST_F(TextFits, InTheOtherWindows) {
    expectTextFits(main, screenCase() + " main window");
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    {
        frmSave report(windows, reading);
        report.show();
        expectTextFits(&report, screenCase() + " report window");
    }
    {
        frmAbout about(reading);
        about.show();
        expectTextFits(&about, screenCase() + " about box");
    }
    windows.showExitScreen();
    QWidget* exitScreen = windows.exitScreen();
    ASSERT_NE(exitScreen, nullptr);
    expectTextFits(exitScreen, screenCase() + " exit screen");
}

} // namespace
