/*
 * Shows the report window over a reading and checks its fixed layout, its link handling and its
 * keyboard access, with clicks and key presses sent through QTest. The fixture builds, shows and
 * waits for the frmSave window before each test; clickText and clickLabel click a spot in the
 * report text or the centre of a label. Opened links land in desktop.openedUrls and dialogs in
 * printDialogs and saveDialogs, which the tests count. The last test opens the report from the
 * reading window's Print instead and inspects it from a timer inside the modal loop.
 */
#include "platform/webpages.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/programicon.h"
#include "ui/report/reportlinks.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmsave.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

class ReportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is shown and exposed before each test, so geometry, cursor rectangles and
        // clicks refer to the laid-out widget; report is declared last, so it is destroyed before
        // the windows it was built from.
        report = std::make_unique<frmSave>(windows.manager(), windows.readingWindow());
        report->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
    }

    // Clicks the n-th character of the first stretch of the text found from `from` on.
    void clickText(const QString& text, int from = 0, int into = 5) {
        QTextEdit* box = report->RTB;
        const int at = int(box->toPlainText().indexOf(text, from));
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(box->document());
        // The cursor goes before character at + into and ensureCursorVisible scrolls it into view;
        // the click lands 3 pixels right of the cursor's left edge on its centre line, inside that
        // character. For text found at 100 with into 5, the click hits character 105, the sixth of
        // the match.
        cursor.setPosition(at + into);
        box->setTextCursor(cursor);
        box->ensureCursorVisible();
        const QRect r = box->cursorRect(cursor);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, {r.left() + 3, r.center().y()});
    }

    void clickLabel(QLabel* label) {
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }

    FakePlatform desktop;
    ReadingOnScreen windows{Reading{}};
    std::unique_ptr<frmSave> report;
};

TEST_F(ReportWindow, LooksAsLaidOut) {
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Kestra Orvalin v1.25"));
    EXPECT_TRUE(report->isModal());
    EXPECT_EQ(report->size(), QSize(511, 504));
    EXPECT_EQ(report->minimumSize(), report->maximumSize());
    EXPECT_EQ(report->windowIcon().isNull(), orv::programIcon().isNull());
    EXPECT_FALSE(report->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(report->palette().color(QPalette::Window), QColor(192, 255, 192));
    const QPoint offCentre =
        report->frameGeometry().center() - report->screen()->availableGeometry().center();
    // The frame's centre may be at most 2 pixels, counted as x plus y, from the centre of the
    // screen's available area.
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(report->RTB->geometry(), QRect(0, 26, 511, 409));
    EXPECT_EQ(report->cmdSave->geometry(), QRect(360, 438, 75, 23));
    EXPECT_EQ(report->cmdPrint->geometry(), QRect(436, 438, 75, 23));
    EXPECT_EQ(report->Label8->geometry(), QRect(0, 464, 511, 40));
    EXPECT_EQ(report->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(report->cmdPrint->text(), QStringLiteral("&Print"));
    EXPECT_EQ(report->Label1->text(),
              QStringLiteral("Click Here To Visit https://www.kestraorvalin.com Now"));
    for (QLabel* link : {report->Label1, report->Label14, report->Label8}) {
        EXPECT_TRUE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 64, 0));
        // Nothing is cut off: each caption fits its label and the window.
        const int needed =
            link->wordWrap() ? link->heightForWidth(link->width()) : link->sizeHint().height();
        EXPECT_LE(needed, link->height()) << link->objectName().toStdString();
        EXPECT_LE(link->sizeHint().width(), link->width()) << link->objectName().toStdString();
        EXPECT_TRUE(report->rect().contains(link->geometry())) << link->objectName().toStdString();
    }
    // The keyboard goes to Print before Save.
    report->cmdPrint->setFocus();
    QTest::keyClick(report->cmdPrint, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), report->cmdSave);
}

TEST_F(ReportWindow, TheAddressesInTheReportOpenAndTheWindowStaysOpen) {
    clickText(orv::kMakerWebAddress);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls[0], QUrl(orv::kMakerWebAddress));
    // The footer, at the far end of the report.
    const QString text = report->RTB->toPlainText();
    // Searching from the last occurrence reaches the footer's address, and this time the click
    // falls on its thirteenth character.
    clickText(orv::kMakerWebAddress, int(text.lastIndexOf(orv::kMakerWebAddress)), 12);
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_EQ(desktop.openedUrls[1], QUrl(orv::kMakerWebAddress));
    EXPECT_TRUE(report->isVisible());
    // Plain report text opens nothing.
    clickText(QStringLiteral("Orvalin Reading for Sun Sign"));
    EXPECT_EQ(desktop.openedUrls.size(), 2);
}

TEST_F(ReportWindow, TheLinkLabelsOpenTheirPages) {
    clickLabel(report->Label1);
    clickLabel(report->Label14);
    clickLabel(report->Label8);
    // The right-click must open nothing: the list holds only the three left-clicks, with Label1
    // and Label14 both opening the home page.
    QTest::mouseClick(report->Label8, Qt::RightButton, {}, report->Label8->rect().center());
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>({orv::pageAddress(QStringLiteral("home-page")),
                                               orv::pageAddress(QStringLiteral("home-page")),
                                               orv::pageAddress(QStringLiteral("fully-branded"))}));
    EXPECT_TRUE(report->isVisible());
}

TEST_F(ReportWindow, ClosingRemovesTheLinkHandlingAndReopeningComposesAfresh) {
    // While the window is open, its text box is the one hooked for link handling.
    ASSERT_EQ(orv::hookedRichText(), report->RTB);
    report->RTB->moveCursor(QTextCursor::End);
    QTest::keyClicks(report->RTB, QStringLiteral(" typed by the user"));
    report->close();
    EXPECT_EQ(orv::hookedRichText(), nullptr);
    // Every fragment of every block is checked, so no anchor format may be left anywhere after
    // closing, the typed text included.
    for (QTextBlock b = report->RTB->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_FALSE(it.fragment().charFormat().isAnchor());
    }
    frmSave again(windows.manager(), windows.readingWindow());
    EXPECT_EQ(orv::hookedRichText(), again.RTB);
    EXPECT_FALSE(again.RTB->toPlainText().contains(QStringLiteral("typed by the user")));
}

TEST_F(ReportWindow, AccessKeysRunPrintAndSave) {
    report->activateWindow();
    // Access keys reach only the active window, so the test waits for it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(report.get()));
    // A button pressed by its access key clicks a moment later, as it is drawn pressed.
    QTest::keyClick(report.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.printDialogs.size() == 1; }));
    QTest::keyClick(report.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.saveDialogs.size() == 1; }));
    // Alt+S must not have printed again.
    EXPECT_EQ(desktop.printDialogs.size(), 1);
}

// The reading window's Print opens the report modally; the test looks at it and closes it
// from inside, with a second timer as a guard so nothing waits for ever.
TEST(ReportFromTheReadingWindow, PrintOpensTheReportModallyOverTheReading) {
    FakePlatform desktop;
    ReadingOnScreen windows{Reading{}};
    auto* reading = qobject_cast<frmDisplay*>(windows.readingWindow());
    ASSERT_NE(reading, nullptr);
    QString seenText;
    bool readingDisabled = false;
    // A zero-delay timer fires only once cmdPrint_Click's modal loop runs; it records the text and
    // whether the reading is disabled or is not the modal widget, then closes the report to end
    // the loop.
    QTimer::singleShot(0, [&] {
        if (auto* open = qobject_cast<frmSave*>(QApplication::activeModalWidget())) {
            seenText = open->RTB->toPlainText();
            readingDisabled = !reading->isEnabled() || QApplication::activeModalWidget() != reading;
            open->close();
        }
    });
    QTimer guard;
    // The guard repeats every 5 seconds and closes whatever modal widget is open, so a report the
    // first timer missed still ends the loop.
    guard.callOnTimeout([] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(5000);
    reading->cmdPrint_Click();
    EXPECT_TRUE(seenText.startsWith(QStringLiteral("Report Generated By ")));
    EXPECT_TRUE(seenText.contains(QStringLiteral("Corresponding Rune Stone :-Fehu")));
    EXPECT_TRUE(readingDisabled);
    // After closing, no text box stays hooked for links, and the reading window is still shown.
    EXPECT_EQ(orv::hookedRichText(), nullptr);
    EXPECT_TRUE(reading->isVisible());
}

} // namespace
