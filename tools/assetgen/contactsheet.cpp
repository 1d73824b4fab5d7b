/*
 * Lays out labelled pictures in rows grouped by section and paints them onto one image. A first
 * pass fixes each picture's corner, each header's position and the sheet's size, and a second pass
 * paints at those positions. Items must arrive grouped, because a section that comes back after
 * another gets a second header.
 */
#include "contactsheet.h"

#include "text.h"

#include <QPainter>

#include <algorithm>

namespace assetgen {
namespace {
constexpr int kMargin = 16, kGap = 12, kLabel = 18, kHeader = 24, kPerRow = 12;
} // namespace

QImage contactSheet(const std::vector<SheetItem>& items) {
    // Lay out first, then paint: sections start on a new row, at most kPerRow per row.
    struct Placed {
        QPoint at;
        const SheetItem* item;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QPoint, QString>> headers;
    int x = kMargin, y = kMargin, rowHeight = 0, width = 0, inRow = 0;
    QString section;
    for (const SheetItem& it : items) {
        const bool newSection = it.section != section;
        // Pictures wider than 120 allow only 9 per row, and the current item's width decides this
        // for the row it is joining.
        const int maxInRow = it.image.width() > 120 ? 9 : kPerRow;
        if (newSection || inRow == maxInRow) {
            // The first row starts at the top margin. Each later row drops by the tallest picture
            // of the row before it, plus its label room and the gap.
            if (!placed.empty())
                y += rowHeight + kLabel + kGap;
            x = kMargin;
            rowHeight = 0;
            inRow = 0;
        }
        if (newSection) {
            section = it.section;
            // The header's baseline sits 15 below the row top, and pictures start kHeader lower.
            // For the first item, the header is at (16, 31) and the picture at (16, 40).
            headers.push_back({QPoint(kMargin, y + 15), section});
            y += kHeader;
        }
        placed.push_back({QPoint(x, y), &it});
        x += it.image.width() + kGap;
        // x - kGap is the right edge of the picture just placed, so width is the widest row plus
        // the right margin. With no items, width stays 0.
        width = std::max(width, x - kGap + kMargin);
        rowHeight = std::max(rowHeight, it.image.height());
        ++inRow;
    }
    const int height = y + rowHeight + kLabel + kMargin;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(192, 255, 192));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [at, text] : headers) {
        const QPainterPath t = centredText(text, {13, false, true, 0}, QPointF(0, at.y()));
        // Moves the text so its left edge starts at the margin, which makes headers left-aligned
        // rather than centred.
        p.fillPath(t.translated(at.x() - t.boundingRect().left(), 0), QColor(20, 60, 20));
    }
    for (const Placed& pl : placed) {
        p.drawImage(pl.at, pl.item->image);
        const QPointF base(pl.at.x() + pl.item->image.width() / 2.0,
                           pl.at.y() + pl.item->image.height() + 13);
        // Labels are centred 13 below each picture and kept within its width plus the gap, less 2.
        p.fillPath(centredText(pl.item->label, {10.5, false, false, 0}, base,
                               pl.item->image.width() + kGap - 2),
                   QColor(20, 40, 20));
    }
    p.end();
    return sheet;
}

} // namespace assetgen
