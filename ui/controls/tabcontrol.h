#pragma once

#include <QTabWidget>

// A tab control whose tabs share the whole width of the strip, one row, as on a property sheet.
class TabControl final : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent);
};
