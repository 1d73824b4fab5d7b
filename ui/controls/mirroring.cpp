#include "ui/controls/mirroring.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace orv::mirroring {
namespace {

// Where a mirrored control stands in the window's own layout: its left edge, in pixels.
constexpr char kLayoutLeft[] = "orvLayoutLeft";
constexpr char kMirrored[] = "orvMirrored";
// Set on a parent whose children were mirrored: they follow when its width changes.
constexpr char kHoldsMirrored[] = "orvHoldsMirrored";

// Whether `parent` holds its children where the program put them: a window, a plain panel or a
// frame without a layout. Qt's own containers (tab pages, scroll areas, list pop-ups) and
// anything named "qt_…" place their children themselves and turn them already.
bool placesChildrenByHand(const QWidget* parent) {
    if (!parent || parent->layout() || parent->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return parent->isWindow() || parent->metaObject() == &QWidget::staticMetaObject ||
           qobject_cast<const QGroupBox*>(parent);
}

void placeMirrored(QWidget* control) {
    const int layoutLeft = control->property(kLayoutLeft).toInt();
    const int x = control->parentWidget()->width() - layoutLeft - control->width();
    if (control->x() != x)
        control->move(x, control->y());
}

class Mirror final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->objectName().startsWith(QLatin1String("frm")))
                mirror(widget);
        } else if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->property(kLayoutLeft).isValid())
                placeMirrored(widget);
            if (widget->property(kHoldsMirrored).toBool()) {
                for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (child->property(kLayoutLeft).isValid())
                        placeMirrored(child);
                }
            }
        }
        return false;
    }
};

QPointer<Mirror>& installed() {
    static QPointer<Mirror> mirror;
    return mirror;
}

} // namespace

void install() {
    if (installed() || !qApp)
        return;
    installed() = new Mirror(qApp);
    qApp->installEventFilter(installed());
}

void mirror(QWidget* window) {
    if (window->layoutDirection() != Qt::RightToLeft || window->property(kMirrored).toBool())
        return;
    window->setProperty(kMirrored, true);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || control->objectName().startsWith(QLatin1String("qt_")) ||
            !placesChildrenByHand(control->parentWidget()))
            continue;
        control->setProperty(kLayoutLeft, control->x());
        control->parentWidget()->setProperty(kHoldsMirrored, true);
        placeMirrored(control);
    }
}

} // namespace orv::mirroring
