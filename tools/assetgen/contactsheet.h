#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace assetgen {

struct SheetItem {
    QString section; // the picture list it belongs to
    QString label;   // index and key
    QImage image;
};

// All pictures at their real size on the reading window's green, grouped by list.
QImage contactSheet(const std::vector<SheetItem>& items);

} // namespace assetgen
