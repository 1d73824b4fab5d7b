/*
 * One ring widget per marked control is made as the control's child, covering it, letting mouse
 * clicks through and taking no focus. On the control's focus in or out, resize or show, it takes
 * the control's size, shows only while the control has focus and rises above the control's other
 * children. It paints a black rectangle with a white one inside; on a tab strip both go round the
 * current tab, repainted when it changes.
 */
#include "ui/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>
#include <QWidget>

namespace orv::style {
namespace {

class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* target) : QWidget(target), target_(target) {
        setObjectName(QStringLiteral("qt_focus_ring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
        if (auto* tabs = qobject_cast<QTabBar*>(target))
            connect(tabs, &QTabBar::currentChanged, this, [this] { update(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
            case QEvent::Show:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QRect ring = rect();
        if (auto* tabs = qobject_cast<QTabBar*>(target_))
            ring = tabs->tabRect(tabs->currentIndex()).adjusted(2, 2, -2, -2);
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(ring.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(ring.adjusted(2, 2, -3, -3));
    }

private:
    void follow() {
        setGeometry(target_->rect());
        setVisible(target_->hasFocus());
        raise();
    }

    QWidget* target_;
};

} // namespace

void markFocus(QWidget* target) {
    // Owned by the target as its child, so the ring goes when the target does.
    new FocusRing(target);
}

} // namespace orv::style
