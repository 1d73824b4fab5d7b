#include "ui/controls/accessibles.h"

#include "ui/controls/datelist.h"
#include "ui/controls/picturebox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>

namespace {

// A date list is named for what it asks ("Day of birth") and its entry is its value. Qt names a
// list after its entry on Linux, so the screen reader heard "1" or "January" and not what for.
class DateListAccessible final : public QAccessibleWidget {
public:
    explicit DateListAccessible(DateList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The drop-down's list is the only child, once the list has made it: asking must not make
    // it, as the list makes it only when first opened.
    int childCount() const override { return openedView() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QAbstractItemView* view = openedView();
        return index == 0 && view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QAbstractItemView* view = openedView();
        return view && child && child->object() == view ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
    }

private:
    DateList* list() const { return static_cast<DateList*>(widget()); }
    QAbstractItemView* openedView() const { return list()->findChild<QAbstractItemView*>(); }
};

// A picture: its name says which field it is, its description and image what it shows.
class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return shown().size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(shown().topLeft()); }

private:
    // Where the picture lies in the label, in the label's coordinates.
    QRect shown() const {
        const auto* label = static_cast<const QLabel*>(widget());
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            return {};
        const QSize size = pixmap.deviceIndependentSize().toSize();
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                   label->contentsRect());
    }
};

const char* const kHeading = "orvHeading";

// A section title, which a screen reader lists and jumps to among the headings.
class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The tab control holds the tab strip and the pages. The strip takes the focus for it, so the
// control itself is no stop of its own; it is the pane of the tab shown, named after it.
class TabPaneAccessible final : public QAccessibleWidget {
public:
    explicit TabPaneAccessible(QTabWidget* tabs) : QAccessibleWidget(tabs, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override {
        const auto* tabs = static_cast<const QTabWidget*>(widget());
        if (kind == QAccessible::Name && tabs->currentIndex() >= 0)
            return tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLabel") && widget->property(kHeading).toBool())
        return new HeadingAccessible(static_cast<QLabel*>(widget));
    if (className == QLatin1String("TabControl"))
        return new TabPaneAccessible(static_cast<QTabWidget*>(widget));
    // A rule between parts of a window, which a screen reader passes over.
    if (className == QLatin1String("QFrame") &&
        static_cast<QFrame*>(widget)->frameShape() == QFrame::HLine)
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("DateList"))
        return new DateListAccessible(static_cast<DateList*>(widget));
    // A label the keyboard stops on that shows no text is a picture (the boxes and the icons).
    if (className == QLatin1String("PictureBox") ||
        (className == QLatin1String("QLabel") && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
         static_cast<QLabel*>(widget)->text().isEmpty()))
        return new PictureAccessible(static_cast<QLabel*>(widget));
    // The exit screen is a window of its own, not a pane inside one.
    if (className == QLatin1String("frmExitScreen"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace orv::accessibility {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markHeading(QLabel* label) {
    label->setProperty(kHeading, true);
}

QString programIconDescription() {
    return QCoreApplication::translate("orv::Accessibility",
                                       "The program's icon: a rune stone in front of a tarot card");
}

} // namespace orv::accessibility
