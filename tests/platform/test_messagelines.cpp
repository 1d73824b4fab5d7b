// Messages that show a web address or a path longer than the widest box: each word too wide is
// broken over lines that fit, and nothing of it is lost; the real message box then shows every
// line whole.
#include "platform/messagelines.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kReferral = QStringLiteral(
    "https://www.kestraorvalin.com/orvalin.php?page=zorv-refer-a-friend&taf1=Annabelle%20Marie-"
    "Christine%20Worthington-Smythe&taf2=annabelle.worthington.smythe@example.com&taf3=Your%20"
    "Message%0D%0A&taf4=Friend&taf5=friend@example.org&taf6=https://www.kestraorvalin.com/"
    "kestra-orvalin.html");

QString withoutBreaks(QString text) {
    return text.remove(QLatin1Char('\n'));
}

TEST(MessageLines, AWordWiderThanTheBoxIsBrokenIntoLinesThatFitWithNothingLost) {
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(QStringLiteral("x")) * 40;
    const struct {
        const char* what;
        QString text;
        bool broken;
    } cases[] = {
        {"short words", QStringLiteral("No web browser could be opened for this address:"), false},
        {"a page address", QStringLiteral("https://www.kestraorvalin.com/orvalin.php?page=home"),
         true},
        {"a referral", kReferral, true},
        {"no separator at all", QString(300, QLatin1Char('m')), true},
        {"between lines",
         QStringLiteral("Address:\n\n") + kReferral + QStringLiteral("\n\nCopy it."), true},
    };
    for (const auto& c : cases) {
        const QString shown = orv::breakLongWords(c.text, metrics, width);
        EXPECT_EQ(shown != c.text, c.broken) << c.what;
        EXPECT_EQ(withoutBreaks(shown), withoutBreaks(c.text)) << c.what;
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            for (const QString& word : line.split(QLatin1Char(' ')))
                EXPECT_LE(metrics.horizontalAdvance(word), width)
                    << c.what << ": " << word.toStdString();
        }
    }
    // Where a separator is near, a line ends just after it.
    const QString first =
        orv::breakLongWords(kReferral, metrics, width).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(QStringLiteral("/?&=-").contains(first.back())) << first.toStdString();
}

// The desktop's own message box, closed as soon as it is up: every piece of an address too long
// for it lies whole inside its text label, which is tall enough for all its lines.
TEST(MessageLines, TheMessageBoxShowsALongAddressWhole) {
    orv::setPlatform(nullptr);
    const QString text = QStringLiteral("No web browser could be opened for this address:\n\n") +
                         kReferral +
                         QStringLiteral("\n\nYou can copy it into your web browser yourself.");
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        looked = true;
        EXPECT_TRUE(withoutBreaks(label->text()).contains(kReferral));
        EXPECT_TRUE(label->text().contains(QStringLiteral("the breaks are not part of the text")));
        const QFontMetrics metrics(label->font());
        // Words the box wraps between; each one fits whole.
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            for (const QString& word : line.split(QLatin1Char(' ')))
                EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width())
                    << word.toStdString();
        }
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(box->rect().contains(label->geometry()));
        box->accept();
    });
    orv::platform().showMessage(nullptr, text, orv::MessageIcon::Information,
                                orv::MessageButtons::Ok, QStringLiteral("Kestra Orvalin"));
    EXPECT_TRUE(looked);
}

} // namespace
