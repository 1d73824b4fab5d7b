/*
 * Attaches focus markers to widgets. Each helper creates an object parented to its target, so it
 * is deleted with the target, and watches the target through an event filter that never swallows
 * events. FocusRing overlays a drawn ring, and FocusFill swaps the target's colours while it has
 * focus. FocusOnReturn makes a window show its focus again when it is reactivated.
 */
#include "ui/controls/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QTabBar>
#include <QWidget>

#include <cmath>

namespace orv::style {
namespace {

class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* target) : QWidget(target), target_(target) {
        setObjectName(QStringLiteral("qt_focus_ring"));
        // The overlay covers the whole target, so it must let clicks through and paint no
        // background of its own.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
        // A tab bar keeps its focus while the current tab changes, so the ring is repainted to
        // follow the tab.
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
        // Two nested one-pixel rectangles, black outside and white inside.
        painter.drawRect(ring.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(ring.adjusted(2, 2, -3, -3));
    }

private:
    void follow() {
        setGeometry(target_->rect());
        setVisible(target_->hasFocus());
        // Raised so children added to the target later do not cover the ring.
        raise();
    }

    QWidget* target_;
};

// Whether black reads better than white on `colour`: relative luminance above 0.179.
bool lightColour(const QColor& colour) {
    const auto linear = [](qreal c) {
        // Example: mid grey 0.5 linearises to about 0.214, which is above 0.179, so black text is
        // chosen. Pure blue gives 0.0722, so white.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF()) >
           0.179;
}

class FocusFill final : public QObject {
public:
    explicit FocusFill(QWidget* target) : QObject(target), target_(target) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            // filled_ stops a second FocusIn from overwriting saved_ with the filled palette.
            if (event->type() == QEvent::FocusIn && !filled_)
                fill();
            else if (event->type() == QEvent::FocusOut && filled_)
                unfill();
        }
        return false;
    }

private:
    void fill() {
        saved_ = target_->palette();
        savedAutoFill_ = target_->autoFillBackground();
        const QColor ink = saved_.color(QPalette::Active, target_->foregroundRole());
        QPalette filled = saved_;
        // The background takes the text colour, and the text becomes black or white depending on
        // that colour's luminance.
        filled.setColor(target_->backgroundRole(), ink);
        filled.setColor(target_->foregroundRole(), lightColour(ink) ? Qt::black : Qt::white);
        filled_ = true;
        target_->setPalette(filled);
        target_->setAutoFillBackground(true);
    }

    void unfill() {
        filled_ = false;
        target_->setPalette(saved_);
        target_->setAutoFillBackground(savedAutoFill_);
    }

    QWidget* target_;
    QPalette saved_;
    bool savedAutoFill_ = false;
    bool filled_ = false;
};

class FocusOnReturn final : public QObject {
public:
    explicit FocusOnReturn(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate) {
            // Flags the focus as changed by keyboard, which Qt's styles check before drawing their
            // focus marks. The focused widget is then repainted so its mark appears at once.
            window_->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* focus = window_->focusWidget())
                focus->update();
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void showFocusOnReturn(QWidget* window) {
    new FocusOnReturn(window);
}

void markFocus(QWidget* target) {
    new FocusRing(target);
}

void markFocusByFilling(QWidget* target) {
    new FocusFill(target);
}

} // namespace orv::style
