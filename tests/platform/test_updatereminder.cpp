#include "persistence/scrambler.h"
#include "platform/updatereminder.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <QFile>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The exact message expected, with a bare CR between its two lines.
const QString kReminderText = QStringLiteral("There maybe an update to this software available\r"
                                             "Do you want to check for an update?");

// Both the tests and the reminder's stored value use this key: the "Settings" group plus the
// scrambled name, so the plain word never appears in the store.
QString valueKey() {
    return QStringLiteral("Settings/") + orv::EncodeText(QStringLiteral("Duration"));
}

// Stands in for the desktop like FakePlatform, and notes what the store held when a page was
// opened, to show the date is written first.
class OrderPlatform final : public orv::Platform {
public:
    FakePlatform fake;
    // Stays empty until openUrl is called. It then holds the decoded date that was in the store at
    // that moment.
    std::optional<QString> storedWhenOpened;

    // Installing itself as the platform makes orv::UpdateReminder go through these overrides
    // rather than through the fake directly.
    OrderPlatform() { orv::setPlatform(this); }
    ~OrderPlatform() override { orv::setPlatform(&fake); }

    orv::MessageAnswer showMessage(QWidget* parent, const QString& text, orv::MessageIcon icon,
                                   orv::MessageButtons buttons, const QString& caption) override {
        return fake.showMessage(parent, text, icon, buttons, caption);
    }
    bool openUrl(const QUrl& url) override {
        // The store is read before the page is opened, which lets a test tell whether the date was
        // written first.
        storedWhenOpened = orv::DecodeText(fake.settings()->value(valueKey()).toString());
        return fake.openUrl(url);
    }
    QString getOpenFileName(QWidget* p, const orv::FileDialogOptions& o) override {
        return fake.getOpenFileName(p, o);
    }
    QString getSaveFileName(QWidget* p, const orv::FileDialogOptions& o) override {
        return fake.getSaveFileName(p, o);
    }
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* p, const QString& name,
                                                     bool selection) override {
        return fake.choosePrinter(p, name, selection);
    }
    QDate currentDate() override { return fake.currentDate(); }
    int randomBetween(int lowest, int highest) override {
        return fake.randomBetween(lowest, highest);
    }
    // With readOnlyStore set, the same file is opened through a format whose writer always fails,
    // so reads work but every sync reports an error.
    std::unique_ptr<QSettings> settings() override {
        if (readOnlyStore)
            return std::make_unique<QSettings>(fake.settingsPath(), readOnlyFormat());
        return fake.settings();
    }
    void quit() override { fake.quit(); }

    // The store as on a read-only home folder: it reads, but no write ever lands, even for root.
    bool readOnlyStore = false;

    // Registered once, through the function-local static, and reused by every call. The reader
    // keeps each line that has '=' after its first character, splitting at the first '=': "a=b=c"
    // gives key "a" and value "b=c". The writer returns false.
    static QSettings::Format readOnlyFormat() {
        static const QSettings::Format format = QSettings::registerFormat(
            QStringLiteral("ini"),
            [](QIODevice& device, QSettings::SettingsMap& map) {
                const QString text = QString::fromUtf8(device.readAll());
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    const qsizetype equals = line.indexOf(QLatin1Char('='));
                    if (equals > 0)
                        map.insert(line.left(equals), line.mid(equals + 1));
                }
                return true;
            },
            [](QIODevice&, const QSettings::SettingsMap&) { return false; });
        return format;
    }
};

// Each test gets a fresh OrderPlatform, and through it a fresh FakePlatform, so the store starts
// empty.
class UpdateReminderTest : public ::testing::Test {
protected:
    OrderPlatform platform;
    FakePlatform& fake = platform.fake;

    // These tests need the reminder. A build without it is covered by UpdateReminderBuiltOut
    // instead.
    void SetUp() override {
        if (!orv::kUpdateReminderBuilt)
            GTEST_SKIP() << "built without the update reminder";
    }

    // Writes through the fake's own store, not through the read-only one, to seed the value a run
    // will find.
    void store(const QString& dateText) {
        fake.settings()->setValue(valueKey(), orv::EncodeText(dateText));
    }
    // nullopt means the key is absent, which keeps "never stored" apart from a stored empty value.
    std::optional<QString> stored() const {
        const auto settings = fake.settings();
        if (!settings->contains(valueKey()))
            return std::nullopt;
        return orv::DecodeText(settings->value(valueKey()).toString());
    }
    // The reminder is expected to store today in ISO form, year-month-day.
    QString todayText() const { return fake.today.toString(Qt::ISODate); }
};

// A build without it neither asks nor stores, however long ago the last reminder was.
TEST(UpdateReminderBuiltOut, NeitherAsksNorStores) {
    if (orv::kUpdateReminderBuilt)
        GTEST_SKIP() << "built with the update reminder";
    OrderPlatform platform;
    // The first pass starts with nothing stored and leaves nothing; the second seeds a date long
    // past, and that date must stay exactly as it was.
    for (const char* last : {"", "2001-01-01"}) {
        if (*last)
            platform.fake.settings()->setValue(valueKey(),
                                               orv::EncodeText(QString::fromLatin1(last)));
        orv::UpdateReminder();
        EXPECT_TRUE(platform.fake.messages.isEmpty()) << last;
        EXPECT_TRUE(platform.fake.openedUrls.isEmpty()) << last;
        EXPECT_EQ(orv::DecodeText(platform.fake.settings()->value(valueKey()).toString()),
                  QString::fromLatin1(last))
            << last;
    }
}

TEST_F(UpdateReminderTest, FirstStartStoresTodayQuietly) {
    // With no value in the store, the reminder only records today and shows nothing.
    orv::UpdateReminder();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(stored(), todayText());
    // The name in the store is scrambled, not readable as the word it stands for.
    EXPECT_FALSE(
        fake.settings()->allKeys().join(QLatin1Char(' ')).contains(QStringLiteral("Duration")));
}

TEST_F(UpdateReminderTest, FourteenDaysEitherWayIsQuietAndKeepsTheDate) {
    // Negative days put the stored date in the past and positive ones in the future. All of -14 to
    // 14 stay quiet, and the stored text is not rewritten to today.
    for (int days : {-14, -1, 0, 1, 14}) {
        const QString text = fake.today.addDays(days).toString(Qt::ISODate);
        store(text);
        orv::UpdateReminder();
        EXPECT_TRUE(fake.messages.isEmpty()) << days;
        EXPECT_EQ(stored(), text) << days;
    }
}

TEST_F(UpdateReminderTest, FifteenDaysEitherWayAsksAndStoresToday) {
    struct Case {
        int days;
        orv::MessageAnswer answer;
    };
    // -15 and 15 show the bound in both directions; -400 is far past. Both answers must still
    // store today.
    for (const Case c : {Case{-15, orv::MessageAnswer::No}, Case{15, orv::MessageAnswer::No},
                         Case{-400, orv::MessageAnswer::Yes}, Case{15, orv::MessageAnswer::Yes}}) {
        // The fixture lives across the loop, so the previous case's messages, URLs and recorded
        // store value are cleared first.
        fake.messages.clear();
        fake.openedUrls.clear();
        platform.storedWhenOpened.reset();
        store(fake.today.addDays(c.days).toString(Qt::ISODate));
        // The queued answer is what the fake's message box returns for the one question.
        fake.answers.enqueue(c.answer);

        orv::UpdateReminder();

        ASSERT_EQ(fake.messages.size(), 1) << c.days;
        const FakePlatform::Message& m = fake.messages.constFirst();
        EXPECT_EQ(m.text, kReminderText);
        EXPECT_EQ(m.icon, orv::MessageIcon::Information);
        EXPECT_EQ(m.buttons, orv::MessageButtons::YesNo);
        EXPECT_EQ(m.caption, QStringLiteral("Kestra Orvalin"));
        EXPECT_EQ(stored(), todayText()) << c.days;
        if (c.answer == orv::MessageAnswer::Yes) {
            ASSERT_EQ(fake.openedUrls.size(), 1);
            // Only the page query is fixed; the host part of the address is not checked.
            EXPECT_TRUE(fake.openedUrls.constFirst().toString().endsWith(
                QStringLiteral("?page=download-web-page")));
            EXPECT_EQ(platform.storedWhenOpened, todayText()) << "date written before the page";
        } else {
            EXPECT_TRUE(fake.openedUrls.isEmpty());
        }
    }
}

TEST_F(UpdateReminderTest, ADamagedValueIsReplacedByToday) {
    for (const QString& damaged :
         {QStringLiteral("not a date"), QStringLiteral("2026-13-45"), QStringLiteral("\x01\x02")}) {
        store(damaged);
        orv::UpdateReminder();
        EXPECT_TRUE(fake.messages.isEmpty());
        EXPECT_EQ(stored(), todayText()) << damaged.toStdString();
    }
    // And from then on the reminder counts from that day again.
    fake.today = fake.today.addDays(15);
    orv::UpdateReminder();
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(UpdateReminderTest, ADamagedValueThatCannotBeRewrittenCountsAsTodayForThisRun) {
    platform.readOnlyStore = true;
    // A raw ini line in the form key=value, as readOnlyFormat's reader parses it, holding a
    // scrambled non-date.
    const QByteArray damaged = (valueKey() + QLatin1Char('=') +
                                orv::EncodeText(QStringLiteral("not a date")) + QLatin1Char('\n'))
                                   .toUtf8();
    {
        QFile file(fake.settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    {
        // Proves the setup: a write followed by sync must end with an error status, or the test
        // means nothing.
        const auto probe = platform.settings();
        probe->setValue(QStringLiteral("probe"), 1);
        probe->sync();
        ASSERT_NE(probe->status(), QSettings::NoError) << "the store must refuse every write";
    }
    // Because the damaged value cannot be replaced, each run treats it as today and stays quiet;
    // both runs must behave the same.
    for (int run = 0; run < 2; ++run) {
        orv::UpdateReminder();
        EXPECT_TRUE(fake.messages.isEmpty()) << run;
        EXPECT_TRUE(fake.openedUrls.isEmpty()) << run;
    }
    QFile file(fake.settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must be byte for byte what was written, showing that no run changed it.
    EXPECT_EQ(file.readAll(), damaged);
}

// Sets the default locale for one scope. previous_ is constructed as the current default before
// the constructor body changes it, and the destructor restores it.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

TEST_F(UpdateReminderTest, TwoDigitYearShortDatesReadInTheirCentury) {
    const DefaultLocale us{QLocale(QLocale::English, QLocale::UnitedStates)};
    // The US short format has a two-digit year, and fake.today is fixed at 2026-12-13.
    ASSERT_EQ(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("M/d/yy"));
    ASSERT_EQ(fake.today, QDate(2026, 12, 13));

    struct Case {
        QString text;
        bool asks;
    };
    // Read as 1926, today's date would lie a century away and ask at every start.
    for (const Case& c :
         {Case{QStringLiteral("12/13/26"), false}, Case{QStringLiteral("11/29/26"), false},
          Case{QStringLiteral("11/28/26"), true}, Case{QStringLiteral("12/27/26"), false},
          Case{QStringLiteral("1/2/27"), true}}) {
        fake.messages.clear();
        store(c.text);
        orv::UpdateReminder();
        EXPECT_EQ(fake.messages.size(), c.asks ? 1 : 0) << c.text.toStdString();
    }
}

TEST_F(UpdateReminderTest, AStoredDateReadsTheSameUnderAnotherLocale) {
    {
        const DefaultLocale us{QLocale(QLocale::English, QLocale::UnitedStates)};
        orv::UpdateReminder();
    }
    const DefaultLocale german{QLocale(QLocale::German, QLocale::Germany)};
    // Under German, 14 days later is quiet and 15 days later asks, so the stored date was read
    // back exactly.
    fake.today = fake.today.addDays(14);
    orv::UpdateReminder();
    EXPECT_TRUE(fake.messages.isEmpty());
    fake.today = fake.today.addDays(1);
    orv::UpdateReminder();
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST(ReminderStore, ScrambledNamesAndValuesSurviveTheIniFile) {
    FakePlatform fake;
    // Scrambled text lands above 0x7F, and a blank becomes a C1 control character.
    const QString key = QStringLiteral("Settings/") + orv::EncodeText(QStringLiteral("Duration"));
    // The value also carries CR LF, '=', ';', '#' and '"', which the ini store must escape and
    // restore.
    const QString value = orv::EncodeText(QStringLiteral("13. 12. 26")) + QChar(0x9D) +
                          QChar(0x01) + QChar(0xFF) + QStringLiteral("\r\n=;#\"");
    // The temporary QSettings is destroyed at the end of this statement and writes to the file
    // then, so the next call reads through a new object.
    fake.settings()->setValue(key, value);
    const auto reread = fake.settings();
    EXPECT_EQ(reread->value(key).toString(), value);
    EXPECT_EQ(reread->status(), QSettings::NoError);
}

} // namespace
