#pragma once

// Whether a control has room for its text: what the text needs at the control's width, by the
// control's own font and style, against the box it has and the part of it its parent shows.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace uitest {

// The part of a control its parent leaves visible, in the control's own coordinates. A window
// too large for its screen scrolls, and shows the rest of its content when scrolled to, so the
// edge of its scroll area cuts nothing off.
inline QRect visiblePart(const QWidget* w) {
    QRect shown = w->rect();
    for (const QWidget* p = w->parentWidget();
         p && !w->isWindow() && p->objectName() != QLatin1String("qt_scrollarea_viewport");
         w = p, p = p->parentWidget())
        shown &= QRect(-w->mapTo(p, QPoint()), p->size());
    return shown;
}

// Checks every control of `window` that shows text; `where` names the case in failures.
inline void expectTextFits(const QWidget* window, const std::string& where) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty())
            continue; // hidden, on the other tab, or covered (the offer underneath)
        const std::string name = where + " " + w->objectName().toStdString();
        const QRect room = visiblePart(w);
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const int need = label->wordWrap() ? label->heightForWidth(label->width())
                                               : label->sizeHint().height();
            EXPECT_LE(need, room.height()) << name << " needs " << need << " px in height";
            if (!label->wordWrap()) {
                EXPECT_LE(label->sizeHint().width(), room.width()) << name;
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) &
                room;
            const int flags = Qt::TextShowMnemonic | Qt::AlignCenter |
                              (button->inherits("WrapButton") ? int(Qt::TextWordWrap) : 0);
            const QRect need = metrics.boundingRect(contents, flags, button->text());
            EXPECT_LE(need.width(), contents.width()) << name;
            EXPECT_LE(need.height(), contents.height()) << name;
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(check->sizeHint().width(), room.width()) << name;
            EXPECT_LE(check->sizeHint().height(), room.height()) << name;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->hasFrame() ? 1 : 0;
            const QRect text =
                edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) & room;
            EXPECT_LE(metrics.height(),
                      text.height() - edit->textMargins().top() - edit->textMargins().bottom())
                << name;
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            option.frame = list->hasFrame();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list) &
                                room;
            int widest = 0;
            for (int i = 0; i < list->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
            EXPECT_LE(widest, field.width()) << name << " (longest item)";
            EXPECT_LE(metrics.height(), field.height()) << name;
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth(),
                      room.width())
                << name;
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                EXPECT_LE(metrics.horizontalAdvance(tabs->tabText(i)), tab.width() - 8)
                    << name << " tab " << i;
                EXPECT_LE(metrics.height(), tab.height()) << name << " tab " << i;
            }
        }
    }
}

// Checks that no caption sized to its text runs into a neighbour: a longer wording must not
// slide under the value or list beside it.
inline void expectCaptionsClear(const QWidget* window, const std::string& where) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() ||
            label->visibleRegion().isEmpty())
            continue;
        const QRect text = QRect(label->pos(), label->sizeHint());
        for (QObject* object : label->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(object);
            if (!other || other == label || !other->isVisibleTo(window) ||
                other->visibleRegion().isEmpty())
                continue;
            // A shared pixel row or two between banners stacked one under the other is the
            // layout's own.
            const QRect shared = text & other->geometry();
            EXPECT_FALSE(shared.width() > 2 && shared.height() > 2)
                << where << " " << label->objectName().toStdString() << " runs into "
                << other->objectName().toStdString();
        }
    }
}

} // namespace uitest
