// Where Save and Open open: the user's Documents folder at first, then the folder last chosen
// in either, in this run and in later ones.

#include "persistence/codepage.h"
#include "persistence/scrambler.h"
#include "platform/dialogfolder.h"
#include "platform/settings.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/windowmanager.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// Where earlier versions kept the folder; a user's folder must still be found there.
const QString kFolderKey = QStringLiteral("Settings/LastFolder");

enum class Dialog { Save, Open };

class DialogFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(documents()));
        ASSERT_TRUE(QDir().mkpath(config()));
        // The desktop names its Documents folder in its user-dirs file; this one is not called
        // "Documents", so only the desktop's own answer finds it.
        QFile dirs(QDir(config()).filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents()) + "\"\n");
        dirs.close();
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
    }
    void TearDown() override {
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", savedConfig_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString documents() const { return root.filePath(QStringLiteral("My Readings")); }
    QString config() const { return root.filePath(QStringLiteral("config")); }
    QString folder(const char* name) const {
        const QString path = root.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }

    // Runs Save or Open, answering its dialog with `answer` (empty: Cancel); returns the folder
    // the dialog opened in.
    static QString run(FakePlatform& fake, orv::WindowManager& windows, Dialog dialog,
                       const QString& answer) {
        if (dialog == Dialog::Save) {
            if (!answer.isEmpty())
                fake.saveFileNames.enqueue(answer);
            // Save is reached from a reading, Open from the main window, as a user reaches them.
            if (!windows.readingWindow())
                windows.mainWindow()->cmdStavemancy_Click();
            frmSave report(windows, windows.readingWindow());
            report.cmdSave->click();
            return fake.saveDialogs.isEmpty() ? QString() : fake.saveDialogs.last().folder;
        }
        if (!answer.isEmpty())
            fake.openFileNames.enqueue(answer);
        if (frmDisplay* reading = windows.readingWindow())
            reading->cmdBack_Click();
        windows.mainWindow()->cmdOpen_Click();
        return fake.openDialogs.isEmpty() ? QString() : fake.openDialogs.last().folder;
    }
    QString run(orv::WindowManager& windows, Dialog dialog, const QString& answer) {
        return run(desktop, windows, dialog, answer);
    }

    QTemporaryDir root;
    FakePlatform desktop;

private:
    QByteArray savedConfig_;
    bool hadConfig_ = false;
};

TEST_F(DialogFolders, BothStartInDocumentsAndCancelRemembersNothing) {
    ReadingOnScreen windows(Reading{});
    for (const Dialog dialog : {Dialog::Save, Dialog::Open, Dialog::Save})
        EXPECT_EQ(run(windows.manager(), dialog, {}), documents());
    EXPECT_FALSE(QSettings(desktop.settingsPath(), QSettings::IniFormat).contains(kFolderKey));
}

TEST_F(DialogFolders, EachOpensWhereEitherLastChose) {
    ReadingOnScreen windows(Reading{});
    const QString first = folder("first");
    const QString second = folder("second place");
    const struct {
        Dialog dialog;
        QString answer;
        QString opensIn;
    } steps[] = {
        {Dialog::Save, first + QStringLiteral("/anna.orv"), documents()},
        {Dialog::Open, {}, first},
        {Dialog::Save, second + QStringLiteral("/anna.orv"), first},
        {Dialog::Save, {}, second},
        // A reading opened from the first folder takes the dialogs back there.
        {Dialog::Open, first + QStringLiteral("/anna.orv"), second},
        {Dialog::Save, {}, first},
        {Dialog::Open, {}, first},
    };
    int n = 0;
    for (const auto& step : steps) {
        EXPECT_EQ(run(windows.manager(), step.dialog, step.answer), step.opensIn) << "step " << n;
        ++n;
    }
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(second + QStringLiteral("/anna.orv")));
}

TEST_F(DialogFolders, ALaterRunOpensWhereTheLastOneChose) {
    const QString chosen = folder("kept");
    {
        ReadingOnScreen windows(Reading{});
        run(windows.manager(), Dialog::Save, chosen + QStringLiteral("/anna.orv"));
    }
    // Kept in the settings store, in the section the update reminder's date is kept in.
    const QSettings stored(desktop.settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(kFolderKey).toString(), chosen);
    EXPECT_EQ(orv::settingKey(orv::Setting::DialogFolder), kFolderKey);

    // A later run: a fresh desktop whose store holds what the first run left.
    {
        FakePlatform later;
        ASSERT_TRUE(QFile::copy(desktop.settingsPath(), later.settingsPath()));
        ReadingOnScreen windows(Reading{});
        EXPECT_EQ(run(later, windows.manager(), Dialog::Open, {}), chosen);
        EXPECT_EQ(run(later, windows.manager(), Dialog::Save, {}), chosen);
    }
    orv::setPlatform(&desktop);
}

TEST_F(DialogFolders, AFolderNoLongerThereGivesWayToDocumentsThenHome) {
    const QString gone = folder("gone");
    const QString file = folder("holder") + QStringLiteral("/not-a-folder.orv");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const struct {
        const char* what;
        QString kept;
        bool documentsThere;
        QString opensIn;
    } cases[] = {
        {"removed folder", gone, true, documents()},
        {"a file, not a folder", file, true, documents()},
        {"a relative path", QStringLiteral("kept"), true, documents()},
        {"removed folder, no Documents", gone, false, QDir::homePath()},
        {"nothing kept, no Documents", {}, false, QDir::homePath()},
    };
    ASSERT_TRUE(QDir(gone).removeRecursively());
    for (const auto& c : cases) {
        if (c.documentsThere)
            QDir().mkpath(documents());
        else
            QDir(documents()).removeRecursively();
        QSettings(desktop.settingsPath(), QSettings::IniFormat).setValue(kFolderKey, c.kept);
        EXPECT_EQ(orv::dialogFolder(), c.opensIn) << c.what;
    }
}

} // namespace
