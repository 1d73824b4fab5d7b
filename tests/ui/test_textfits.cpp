// Run at 100 %, 150 % and 200 % and with a larger font dpi, with and without Qt's scaling: no
// control of any window clips its text, for every sign's reading, in every language the
// program speaks.

#include "textfit.h"
#include "uitestutil.h"

#include "platform/translation.h"
#include "support/languages.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmsave.h"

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

// The windows are built after the language is chosen, as at start-up.
class TextFits : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        const QString language = QString::fromStdString(GetParam());
        ASSERT_EQ(orv::installTranslations({language}), GetParam() == "en" ? QString() : language);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        orv::installTranslations({});
    }
    // What this run was started with, for the failure messages.
    static std::string screenCase() { return ::screenCase() + " " + GetParam(); }
};

TEST_P(TextFits, OnEveryTabOfEverySignsReading) {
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
            const std::string where = screenCase() + " " + s.sign + " tab " + std::to_string(tab);
            expectTextFits(reading, where);
            expectCaptionsClear(reading, where);
        }
    }
}

TEST_P(TextFits, InTheOtherWindows) {
    for (const bool coBrand : {false, true}) {
        // Start-up shows one offer or the other.
        main->bringOfferForward(coBrand);
        const std::string where = screenCase() + " main window" + (coBrand ? " co-brand" : "");
        expectTextFits(main, where);
        expectCaptionsClear(main, where);
    }
    enter("ann", 5, 4, 1980);
    frmDisplay* reading = generate();
    ASSERT_NE(reading, nullptr);
    {
        frmSave report(windows, reading);
        report.show();
        expectTextFits(&report, screenCase() + " report window");
        expectCaptionsClear(&report, screenCase() + " report window");
    }
    {
        frmAbout about(reading);
        about.show();
        expectTextFits(&about, screenCase() + " about box");
        expectCaptionsClear(&about, screenCase() + " about box");
    }
    windows.showExitScreen();
    QWidget* exitScreen = windows.exitScreen();
    ASSERT_NE(exitScreen, nullptr);
    expectTextFits(exitScreen, screenCase() + " exit screen");
    expectCaptionsClear(exitScreen, screenCase() + " exit screen");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFits, ::testing::ValuesIn(testsupport::allLanguages()),
                         [](const auto& info) { return info.param; });

} // namespace
