/*
 * Wraps a style in a proxy that intercepts requests for the two toolbar overflow arrows made
 * without a style option. It answers them with an icon whose engine fetches the real icon from the
 * base style on first use. Every other request, and any request with an option, goes straight to
 * the base style.
 */
#include "ui/controls/deferredicons.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace orv::style {
namespace {

// Stands in for one of the style's own icons until it is first needed.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asked when a button lays itself out; the style always has these arrows.
    bool isNull() override { return false; }
    // The copy carries fetched_ and icon_, so a clone made after fetching does not fetch again.
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    // Fetches at most once: fetched_ is set even when the style is gone, which leaves an empty
    // icon. The QPointers become null if the style or widget is deleted first, so a late fetch
    // never touches a deleted object.
    const QIcon& icon() {
        if (!fetched_) {
            fetched_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_, nullptr, widget_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool fetched_ = false;
    QIcon icon_;
};

class DeferredOverflowIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Only the two overflow arrows are deferred. The engine is given baseStyle(), not this
        // proxy, so its later fetch does not come back through here.
        const bool overflow = which == SP_ToolBarHorizontalExtensionButton ||
                              which == SP_ToolBarVerticalExtensionButton;
        // An option describes this moment's state, so a request with one is answered now.
        if (overflow && !option)
            return QIcon(new DeferredStyleIcon(baseStyle(), which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle* withDeferredOverflowIcons(QStyle* style) {
    return new DeferredOverflowIconsStyle(style);
}

} // namespace orv::style
