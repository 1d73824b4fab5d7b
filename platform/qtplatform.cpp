#include "platform/platform.h"

#include "platform/messagelines.h"
#include "platform/ownplaces.h"
#include "print/printdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace orv {
namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A word longer than the box's text can be (a long web address, a path) would run past the box's
// edge and be cut there, so the user would read and copy only part of it. It is broken over
// several lines instead, and the message says the breaks are not part of it.
void fitLongWords(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !screen)
        return;
    // The widest the box makes itself on this screen, less its icon and margins.
    const int screenWidth = screen->availableGeometry().width();
    const int widest = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int room = widest - box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize) -
                     4 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const QString broken = breakLongWords(text, QFontMetrics(label->font()), room);
    if (broken == text)
        return;
    // The box sizes its text by the words it can wrap between, not by the longest one; told the
    // room the lines were broken for, it grows to give them it.
    label->setMinimumWidth(room);
    box.setText(broken + QStringLiteral("\n\n") +
                QCoreApplication::translate("orv::QtPlatform",
                                            "Lines too long for this box are broken over "
                                            "several; the breaks are not part of the text."));
}

class QtPlatform final : public Platform {
public:
    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons, const QString& caption) override {
        QMessageBox box(toQt(icon), caption, text,
                        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                         : QMessageBox::Ok,
                        parent);
        fitLongWords(box, text);
        // One without a window of its own to sit over (a second start's, the reminder's)
        // would open wherever the desktop puts it, possibly under a window kept on top, such
        // as the exit screen, and wait there unseen.
        if (!parent)
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        const int answer = box.exec();
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    QString getOpenFileName(QWidget* parent, const FileDialogOptions& options) override {
        QFileDialog dialog(parent, options.title, options.folder, options.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own suffix rule would look for "xorv.orv" when "xorv" is typed, and its
        // existing-file rule would refuse "reading" typed for "reading.orv"; both are
        // applied here instead.
        dialog.setFileMode(QFileDialog::AnyFile);
        while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const QString chosen =
                openDialogChoice(dialog.selectedFiles().constFirst(), options.defaultSuffix);
            if (QFileInfo(chosen).isFile())
                return chosen;
            QMessageBox::warning(&dialog, kProgramTitle, fileNotFoundMessage(chosen));
        }
        return {};
    }

    QString getSaveFileName(QWidget* parent, const FileDialogOptions& options) override {
        QFileDialog dialog(parent, options.title, options.folder, options.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(options.defaultSuffix);
        // The type list shows the description alone, without the pattern behind it.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        // Qt's own dialog takes a name in a folder that does not exist, or one that cannot be
        // written; say so and ask again, as the desktop's dialogs do.
        while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const QString chosen = dialog.selectedFiles().constFirst();
            const QFileInfo file(chosen);
            const QFileInfo folder(file.absolutePath());
            QString problem;
            if (!folder.isDir())
                problem =
                    QCoreApplication::translate("orv::QtPlatform", "The folder %1 does not exist.");
            else if (file.exists() ? !file.isWritable() : !folder.isWritable())
                problem = QCoreApplication::translate(
                    "orv::QtPlatform", "%1 cannot be written to. Please choose another name or "
                                       "folder.");
            if (problem.isEmpty())
                return chosen;
            QMessageBox::warning(
                &dialog, kProgramTitle,
                problem.arg(QDir::toNativeSeparators(folder.isDir() ? chosen : folder.filePath())));
        }
        return {};
    }

    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                     bool selectionChosen) override {
        return print::choosePrinter(parent, name, selectionChosen);
    }

    QDate currentDate() override { return QDate::currentDate(); }

    int randomBetween(int lowest, int highest) override {
        return QRandomGenerator::global()->bounded(lowest, highest + 1);
    }

    std::unique_ptr<QSettings> settings() override {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // The file QSettings would choose, named here so that its place and its lock's are
        // looked at first: QSettings opens both as they are, and waits for ever on a pipe.
        const QString file =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QCoreApplication::organizationName() + QLatin1Char('/') +
                          QCoreApplication::applicationName() + QStringLiteral(".conf"));
        clearPlace(file, PlaceKind::File);
        clearPlace(file + QStringLiteral(".lock"), PlaceKind::File);
        return std::make_unique<QSettings>(file, QSettings::NativeFormat);
#else
        return std::make_unique<QSettings>();
#endif
    }

    void quit() override {
        QCoreApplication::exit(0);
    }
};

Platform* g_replacement = nullptr;

} // namespace

QString fileNotFoundMessage(const QString& path) {
    return QCoreApplication::translate("orv::QtPlatform",
                                       "%1\nFile not found. Please check the file name and try "
                                       "again.")
        .arg(QDir::toNativeSeparators(path));
}

QString openDialogChoice(const QString& chosen, const QString& suffix) {
    const QFileInfo file(chosen);
    if (suffix.isEmpty() || file.exists() || chosen.endsWith(suffix, Qt::CaseSensitive) ||
        file.fileName().contains(QLatin1Char('.')) || file.fileName().isEmpty())
        return chosen;
    return chosen + QLatin1Char('.') + suffix;
}

Platform& platform() {
    static QtPlatform production;
    return g_replacement ? *g_replacement : production;
}

void setPlatform(Platform* replacement) {
    g_replacement = replacement;
}

MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons, const QString& caption) {
    return platform().showMessage(parent, text, icon, buttons, caption);
}

} // namespace orv
