#include "ui/windows/readingdrop.h"

#include "persistence/savedreading.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/opencommand.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace orv {
namespace {

// The saved reading a drag carries: one local file whose name ends as the Open command wants
// it; empty for anything else.
QString readingIn(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    if (!path.endsWith(kSavedReadingSuffix, Qt::CaseSensitive) || QFileInfo(path).isDir())
        return {};
    return path;
}

class ReadingDrop final : public QObject {
public:
    ReadingDrop(WindowManager& windows, QWidget* window)
        : QObject(window), windows_(&windows), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        auto* drop = static_cast<QDropEvent*>(event);
        // Plain text is the name field's to take; files are this filter's alone.
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        const QString path = readingIn(drop->mimeData());
        // Nothing may change under a modal window (the about box, a message) that waits.
        if (path.isEmpty() || QApplication::activeModalWidget()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            // Opened once the drop is over: the drag's source waits until the event returns,
            // and opening may show a message.
            // On the main window it opens as Open does. Over a reading on screen it comes in as
            // a reading handed over does: whole, or refused with nothing changed.
            const bool onMain = windows_ && window_ == windows_->mainWindow();
            QTimer::singleShot(0, this, [windows = windows_, path, onMain] {
                frmMain* main = windows ? windows->mainWindow() : nullptr;
                if (!main || windows->isClosingAll())
                    return;
                if (onMain)
                    OpenSavedReadingFile(main, path);
                else
                    OpenHandedOverReading(*windows, main, path);
            });
        }
        return true;
    }

private:
    QPointer<WindowManager> windows_;
    QWidget* window_;
};

} // namespace

void acceptReadingDrops(WindowManager& windows, QWidget* window) {
    auto* filter = new ReadingDrop(windows, window);
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(filter);
}

} // namespace orv
