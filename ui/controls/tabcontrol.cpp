/*
 * Gives the tab widget a strip whose tabs split the control's width evenly: the bar's size hints
 * set each tab to its share, and the constructor turns off expanding, scroll buttons and eliding
 * so those widths stand, then rings the current tab when focused.
 */
#include "ui/controls/tabcontrol.h"

#include "ui/controls/focusring.h"

#include <QTabBar>

namespace {

class EvenTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize hint = QTabBar::tabSizeHint(index);
        const QWidget* control = parentWidget();
        if (control && count() > 0) {
            // With 400 pixels and three tabs, the first two get 133 each and the last 134.
            const int share = control->width() / count();
            // The last tab takes what rounding leaves, so the strip ends flush with the pane.
            hint.setWidth(index == count() - 1 ? control->width() - share * (count() - 1) : share);
        }
        return hint;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

} // namespace

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new EvenTabBar(this));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    orv::style::markFocus(tabBar());
}
