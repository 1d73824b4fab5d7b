#include "ui/controls/windowstyle.h"

#include "platform/platform.h"
#include "ui/controls/programicon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace orv::style {

QColor buttonFace() {
    const QColor desktop = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Blue on it must read at 4.5:1 at least: a relative luminance of 0.5 or more.
    const auto linear = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(desktop.redF()) + 0.7152 * linear(desktop.greenF()) +
                            0.0722 * linear(desktop.blueF());
    return luminance >= 0.5 ? desktop : QColor(240, 240, 240);
}

QString verdanaFamily() {
    // Asked once: a family that is missing would otherwise send every size and weight through
    // the font matcher's fallback at start-up.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

QFont verdana(qreal points, bool bold, bool underline) {
    QFont font(verdanaFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void useOwnStyle(QWidget* control) {
    // Fusion draws every part from the palette. One for the program, kept until it ends.
    static QStyle* const own = [] {
        QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
        return style;
    }();
    control->setStyle(own);
}

void setFace(QWidget* button, const QColor& face) {
    useOwnStyle(button);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, kBlack);
    palette.setColor(QPalette::Highlight, kNavy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    button->setPalette(palette);
}

void useDesktopFace(QWidget* button) {
    useOwnStyle(button);
    QPalette palette = button->palette();
    for (const auto role : {QPalette::Button, QPalette::ButtonText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    button->setPalette(palette);
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void makeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(programCaption());
    // Where the application has an icon (start-up gives it one) a window shows that one; one
    // of its own would be handed to the window system again in every size.
    if (QApplication::windowIcon().isNull())
        window->setWindowIcon(programIcon());
}

void fixClientSize(QMainWindow* window, QSize client) {
    window->centralWidget()->setFixedSize(client);
    int menuHeight = 0;
    if (QMenuBar* bar = window->menuBar(); bar && !bar->isNativeMenuBar()) {
        menuHeight = bar->heightForWidth(client.width());
        if (menuHeight <= 0)
            menuHeight = bar->sizeHint().height();
    }
    window->setFixedSize(client.width(), client.height() + menuHeight);
}

namespace {

const char* const kMenuHeight = "orvMenuHeight";

// The room the window system's frame takes round a window: known once it has framed it, else a
// title bar above, as most desktops draw it.
QMargins frameAllowance(QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

// The part of the screen's free area a window may take. On a scaled screen the area and the
// frame's edges are rounded to whole logical pixels, which can hide a screen pixel or two (a
// one-pixel border is no logical pixel at 300 %), so one logical pixel is kept free all round.
QRect usableArea(QWidget* window, QScreen* screen) {
    const QRect area = screen->availableGeometry();
    return qFuzzyCompare(window->devicePixelRatioF(), 1.0) ? area : area.adjusted(1, 1, -1, -1);
}

// Sizes a window whose content scrolls: as large as its content, no larger than `room`.
void sizeToRoom(QWidget* window, QScrollArea* scroll, QSize room) {
    const QSize content = scroll->widget()->size();
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize wanted(content.width(), content.height() + scroll->property(kMenuHeight).toInt());
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    window->setMinimumSize(0, 0);
    window->setFixedSize(wanted.boundedTo(room));
}

// Moves the content of `window` into a scroll area; returns that area.
QScrollArea* scrollContent(QWidget* window) {
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("qt_screen_fit"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QWidget* client = main->centralWidget();
        scroll->setProperty(kMenuHeight, window->height() - client->height());
        // Moved within the same window, the controls keep their keyboard order.
        scroll->setWidget(client);
        main->setCentralWidget(scroll);
    } else {
        const QSize content = window->size();
        auto* client = new QWidget;
        client->setObjectName(window->objectName() + QStringLiteral("Client"));
        client->setPalette(window->palette());
        client->setAutoFillBackground(window->autoFillBackground());
        client->setFixedSize(content);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        scroll->setWidget(client);
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == scroll || child->isWindow())
                continue;
            const QRect place = child->geometry();
            const bool hidden = child->isHidden();
            child->setParent(client);
            child->setGeometry(place);
            child->setHidden(hidden);
        }
    }
    return scroll;
}

// Fits `window` into its screen's free area and centres it there, its frame taken as `frame`.
void fitAndCentre(QWidget* window, QScreen* screen, QMargins frame) {
    const QRect area = usableArea(window, screen);
    const QSize room = area.size().shrunkBy(frame);
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit"));
    if (!scroll && (window->width() > room.width() || window->height() > room.height()))
        scroll = scrollContent(window);
    // A scrolling window takes as much of the area as its content can use, no more.
    if (scroll)
        sizeToRoom(window, scroll, room);
    const QSize outer = window->size().grownBy(frame);
    QPoint corner = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Never past the area's top or left edge: the title bar and menu stay in reach.
    corner.setX(std::max(corner.x(), area.left()));
    corner.setY(std::max(corner.y(), area.top()));
    // Until the window system has framed the window, moving it places its client area, so
    // the frame's own room is added or the title bar would land above the area's top.
    const bool frameKnown = window->frameGeometry().topLeft() != window->geometry().topLeft();
    window->move(frameKnown ? corner : corner + QPoint(frame.left(), frame.top()));
}

// Fits the window again once the window manager has framed it: the frame it drew may be larger
// than the allowance made before (a panel's window manager with wide borders) or smaller (a
// title bar that does not grow with the screen's scale), and the window would reach under a
// panel or leave part of the area unused.
class FrameWatch final : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("qt_frame_watch"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        const QWindow* handle = window_->windowHandle();
        if (!handle || handle->frameMargins().isNull() || !window_->isVisible())
            return false;
        window_->removeEventFilter(this);
        deleteLater();
        if (QScreen* screen = window_->screen())
            fitAndCentre(window_, screen, handle->frameMargins());
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QWindow* handle = window->windowHandle();
    const bool framed = handle && !handle->frameMargins().isNull();
    fitAndCentre(window, screen, frameAllowance(window));
    if (!framed && QGuiApplication::platformName() != QLatin1String("offscreen") &&
        !window->findChild<QObject*>(QStringLiteral("qt_frame_watch"), Qt::FindDirectChildrenOnly))
        new FrameWatch(window);
}

} // namespace orv::style
