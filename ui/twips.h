#pragma once

#include <QPoint>
#include <QRect>

namespace orv {

// Layouts are drawn up in twips: 15 to a pixel at 96 dpi (Qt scales pixels on denser screens).
constexpr int twips(int value) {
    return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15);
}

constexpr QPoint twipPoint(int left, int top) {
    return {twips(left), twips(top)};
}

constexpr QRect twipRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace orv
