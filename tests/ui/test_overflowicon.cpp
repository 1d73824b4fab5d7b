#include "ui/controls/deferredicons.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The desktop's style, counting how often it is asked for the overflow arrow.
class CountingStyle : public QProxyStyle {
public:
    mutable int arrowsAsked = 0;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton)
            ++arrowsAsked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

TEST(DeferredOverflowIcons, TheArrowIsFetchedOnlyWhenTheMenusDoNotFit) {
    // Installed as start-up installs it: the arrow's button takes its icon as it is made.
    auto* counting = new CountingStyle;
    QApplication::setStyle(orv::style::withDeferredOverflowIcons(counting));
    QMenuBar bar;
    for (const char* title : {"&File", "&Help", "&Donate", "Make Money Online"})
        bar.addMenu(QString::fromLatin1(title));
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    bar.grab();
    EXPECT_EQ(counting->arrowsAsked, 0);

    // Too narrow for its menus: the arrow shows, drawn with the style's own icon.
    bar.resize(60, bar.sizeHint().height());
    QApplication::processEvents();
    bar.grab();
    auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->icon().isNull());
    EXPECT_FALSE(arrow->icon().pixmap(16, 16).isNull());
    EXPECT_GE(counting->arrowsAsked, 1);
}

} // namespace
