/*
 * FileOpen events reach the application object through one filter, which turns each non-empty path
 * into a hand-over with no token and passes it to the current taker. A static guarded pointer
 * finds the installed filter, so later calls only swap its taker.
 */
#include "app/fileopenfilter.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QPointer>

namespace orv {
namespace {

class FileOpenFilter final : public QObject {
public:
    FileOpenFilter(ReadingTaker take, QObject* parent) : QObject(parent), take_(std::move(take)) {}
    void setTaker(ReadingTaker take) { take_ = std::move(take); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FileOpen)
            return QObject::eventFilter(watched, event);
        // Only a local file can be a saved reading; an address without one is let go.
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        if (!path.isEmpty())
            take_({path, {}});
        // Returning true consumes the event, even one with no path.
        return true;
    }

private:
    ReadingTaker take_;
};

} // namespace

void installFileOpenFilter(ReadingTaker take) {
    static QPointer<FileOpenFilter> installed;
    if (installed) {
        installed->setTaker(std::move(take));
        return;
    }
    if (!QCoreApplication::instance())
        return;
    installed = new FileOpenFilter(std::move(take), QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace orv
