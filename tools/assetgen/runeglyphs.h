#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

namespace assetgen {

// One Elder Futhark rune as carved strokes. Points lie on a stave grid: y runs from 0 (top of
// the stave) to 1 (its foot), x is centred on 0 in the same unit.
struct RuneGlyph {
    QString name;
    std::vector<std::vector<QPointF>> strokes;
};

// The glyph for a rune name such as "Fehu"; an empty glyph for a name it does not know.
RuneGlyph runeGlyph(const QString& name);

// The strokes as one open path, scaled so the stave is `height` tall and centred on `centre`.
QPainterPath runePath(const RuneGlyph& glyph, QPointF centre, double height,
                      double rotationDegrees = 0);

} // namespace assetgen
