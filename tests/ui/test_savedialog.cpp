// The desktop's own save dialog, as the report's Save shows it: its type list and the message
// that asks again for a folder that cannot take the file.

#include "persistence/savedreading.h"
#include "platform/platform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(SaveDialog, ShowsTheDescriptionAloneAndAsksAgainUnderTheProgramTitle) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no such folder/reading.orv"));
    int step = 0;
    QString messageTitle;
    QString messageText;
    QTimer drive;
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
                EXPECT_EQ(types->count(), 1);
                EXPECT_EQ(types->currentText(), QStringLiteral("Kestra Free Orvalin"));
            }
            dialog->selectFile(missing);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (step == 1 && box) {
            step = 2;
            messageTitle = box->windowTitle();
            messageText = box->text();
            box->close();
        } else if (step == 2 && dialog && dialog->isVisible()) {
            step = 3;
            dialog->reject();
        }
    });
    drive.start();
    const QString chosen = orv::platform().getSaveFileName(
        nullptr, {QStringLiteral("Kestra Free Orvalin"),
                  QStringLiteral("Kestra Free Orvalin (*.orv)"), orv::kSavedReadingSuffix});
    drive.stop();
    EXPECT_EQ(step, 3) << "the dialog did not ask again";
    EXPECT_EQ(messageTitle, QStringLiteral("Kestra Orvalin"));
    EXPECT_TRUE(messageText.contains(QStringLiteral("does not exist")))
        << messageText.toStdString();
    EXPECT_TRUE(chosen.isEmpty()) << "cancelled in the end";
}

} // namespace
