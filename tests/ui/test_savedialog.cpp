// The desktop's own file dialogs, as Save and Open show them: the folder they open in, the type
// list and the message that asks again for a folder that cannot take the file; and the message
// boxes, which are never hidden under the program's own windows.

#include "persistence/savedreading.h"
#include "platform/platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// getSaveFileName blocks in its own modal loop, so a timer drives it from inside. Step 0 checks
// the file dialog and accepts a path in a folder that does not exist; step 1 records and closes
// the message this brings up; step 2 rejects the dialog once it is back; step 3 means the whole
// round was seen.
TEST(SaveDialog, ShowsTheDescriptionAloneAndAsksAgainUnderTheProgramTitle) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no such folder/reading.orv"));
    int step = 0;
    QString messageTitle;
    QString messageText;
    QTimer drive;
    // Polls every 10 ms; each tick acts only if the current modal widget is the one the step is
    // waiting for.
    drive.setInterval(10);
    QObject::connect(&drive, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (step == 0 && dialog && dialog->isVisible()) {
            step = 1;
            EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
            const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            EXPECT_NE(types, nullptr);
            if (types) {
                // One type in the list, shown as its description alone, without the "(*.orv)"
                // pattern, because name filter details are hidden.
                EXPECT_EQ(types->count(), 1);
                EXPECT_EQ(types->currentText(), QStringLiteral("Kestra Free Orvalin"));
            }
            dialog->selectFile(missing);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (step == 1 && box) {
            step = 2;
            messageTitle = box->windowTitle();
            messageText = box->text();
            // Closing the message returns to the file dialog, which step 2 waits to see visible
            // again.
            box->close();
        } else if (step == 2 && dialog && dialog->isVisible()) {
            step = 3;
            dialog->reject();
        }
    });
    drive.start();
    // The dialog's title is the free edition's, while the message it asks with must carry the
    // program title.
    const QString chosen = orv::platform().getSaveFileName(
        nullptr, {.title = QStringLiteral("Kestra Free Orvalin"),
                  .filter = QStringLiteral("Kestra Free Orvalin (*.orv)"),
                  .defaultSuffix = orv::kSavedReadingSuffix,
                  .folder = dir.path()});
    // Stopped before the checks so no further tick touches the locals it captures.
    drive.stop();
    EXPECT_EQ(step, 3) << "the dialog did not ask again";
    EXPECT_EQ(messageTitle, QStringLiteral("Kestra Orvalin"));
    EXPECT_TRUE(messageText.contains(QStringLiteral("does not exist")))
        << messageText.toStdString();
    // Step 2 rejected the dialog, so no path comes back.
    EXPECT_TRUE(chosen.isEmpty()) << "cancelled in the end";
}

// The open and save dialogs both start in the folder they are given, with the name field left
// empty even though a saved reading is there to pick.
TEST(FileDialogs, OpenInTheFolderGivenWithNoNameFilledIn) {
    QTemporaryDir dir;
    // A saved reading in the folder: the open dialog must not pick it for the user either.
    QFile existing(dir.filePath(QStringLiteral("earlier.orv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    using Ask = QString (orv::Platform::*)(QWidget*, const orv::FileDialogOptions&);
    const struct {
        const char* name;
        Ask ask;
    } dialogs[] = {{"open", &orv::Platform::getOpenFileName},
                   {"save", &orv::Platform::getSaveFileName}};
    for (const auto& d : dialogs) {
        bool seen = false;
        QString folder;
        // Starts non-empty, so a dialog without a "fileNameEdit" field fails the empty-name check
        // instead of passing it.
        QString name = QStringLiteral("(no name field)");
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            seen = true;
            folder = dialog->directory().absolutePath();
            if (const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = field->text();
            // Rejecting ends the blocking call with an empty result.
            dialog->reject();
        });
        look.start();
        const QString chosen = (orv::platform().*d.ask)(
            nullptr, {.title = QStringLiteral("Kestra Free Orvalin"),
                      .filter = QStringLiteral("Kestra Free Orvalin (*.orv)"),
                      .defaultSuffix = orv::kSavedReadingSuffix,
                      .folder = dir.path()});
        look.stop();
        ASSERT_TRUE(seen) << d.name << ": no dialog came up";
        // Compared as QDir so the same folder matches even when the two paths are written
        // differently.
        EXPECT_EQ(QDir(folder), QDir(dir.path())) << d.name;
        EXPECT_EQ(name, QString()) << d.name;
        EXPECT_TRUE(chosen.isEmpty()) << d.name;
    }
}

// A message with no parent window gets the stays-on-top flag; one shown over a window does not.
TEST(MessageBoxes, WithoutAWindowToSitOverTheyStayOnTop) {
    // The exit screen is kept on top; a second start's message must not open beneath it.
    QWidget onTop(nullptr, Qt::WindowStaysOnTopHint);
    onTop.show();
    QWidget owner;
    owner.show();
    const struct {
        const char* what;
        QWidget* parent;
        bool staysOnTop;
    } cases[] = {{"no parent", nullptr, true}, {"over a window", &owner, false}};
    for (const auto& c : cases) {
        // Left empty if no box is seen, which keeps a missing message apart from a box without the
        // flag.
        std::optional<bool> onTopSeen;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            onTopSeen = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // Accepting ends showMessage's modal loop, so the next case can run.
            box->accept();
        });
        look.start();
        orv::platform().showMessage(c.parent, QStringLiteral("Application is already running"),
                                    orv::MessageIcon::Information, orv::MessageButtons::Ok,
                                    QStringLiteral("Kestra Orvalin"));
        look.stop();
        ASSERT_TRUE(onTopSeen.has_value()) << c.what << ": no message came up";
        EXPECT_EQ(*onTopSeen, c.staysOnTop) << c.what;
    }
}

} // namespace
