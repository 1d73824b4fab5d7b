/*
 * Keeps a fixed table of rune stroke lists keyed by name and turns a looked-up glyph into a
 * painter path. runeGlyph copies an entry out of the table, or returns the name with no strokes
 * when the name is absent. runePath then moves the stave grid so its midpoint is the origin, and
 * scales, rotates and places it. An unknown name therefore yields an empty path rather than an
 * error.
 */
#include "runeglyphs.h"

#include <QTransform>

#include <map>

namespace assetgen {
namespace {

using Stroke = std::vector<QPointF>;

// The table is a function-local static, built once on the first call and shared by every later
// lookup. Each inner list is one polyline cut. Points repeated across strokes, such as Berkano's
// stave top, join those cuts at the stave.
const std::map<QString, std::vector<Stroke>>& glyphs() {
    // Branches meet the stave where a carver would cut them: clear of the ends, never crowded.
    static const std::map<QString, std::vector<Stroke>> table{
        {QStringLiteral("Fehu"),
         {{{-0.22, 0}, {-0.22, 1}}, {{-0.22, 0.30}, {0.30, 0.02}}, {{-0.22, 0.58}, {0.30, 0.30}}}},
        {QStringLiteral("Uruz"), {{{-0.26, 1}, {-0.26, 0}, {0.28, 0.36}, {0.28, 1}}}},
        {QStringLiteral("Ehwaz"), {{{-0.30, 1}, {-0.30, 0}, {0, 0.30}, {0.30, 0}, {0.30, 1}}}},
        {QStringLiteral("Algiz"), {{{0, 0}, {0, 1}}, {{-0.34, 0.08}, {0, 0.44}, {0.34, 0.08}}}},
        {QStringLiteral("Wunjo"), {{{-0.18, 1}, {-0.18, 0}, {0.24, 0.21}, {-0.18, 0.42}}}},
        {QStringLiteral("Berkano"),
         {{{-0.22, 0}, {-0.22, 1}},
          {{-0.22, 0}, {0.24, 0.25}, {-0.22, 0.5}, {0.24, 0.75}, {-0.22, 1}}}},
        {QStringLiteral("Tiwaz"), {{{0, 0}, {0, 1}}, {{-0.32, 0.34}, {0, 0}, {0.32, 0.34}}}},
        {QStringLiteral("Eihwaz"),
         {{{0, 0}, {0, 1}}, {{0, 0}, {0.28, 0.22}}, {{0, 1}, {-0.28, 0.78}}}},
        {QStringLiteral("Raidho"),
         {{{-0.22, 1}, {-0.22, 0}, {0.24, 0.22}, {-0.22, 0.46}, {0.28, 1}}}},
        {QStringLiteral("Nauthiz"), {{{0, 0}, {0, 1}}, {{-0.28, 0.34}, {0.28, 0.58}}}},
        {QStringLiteral("Hagalaz"),
         {{{-0.28, 0}, {-0.28, 1}}, {{0.28, 0}, {0.28, 1}}, {{-0.28, 0.36}, {0.28, 0.60}}}},
        {QStringLiteral("Gebo"), {{{-0.36, 0.04}, {0.36, 0.96}}, {{0.36, 0.04}, {-0.36, 0.96}}}},
        {QStringLiteral("Ansuz"),
         {{{-0.22, 0}, {-0.22, 1}}, {{-0.22, 0}, {0.30, 0.28}}, {{-0.22, 0.30}, {0.30, 0.58}}}},
        {QStringLiteral("Isa"), {{{0, 0}, {0, 1}}}},
        {QStringLiteral("Jera"),
         {{{-0.08, 0.02}, {-0.38, 0.29}, {-0.08, 0.56}},
          {{0.08, 0.44}, {0.38, 0.71}, {0.08, 0.98}}}},
        {QStringLiteral("Mannaz"),
         {{{-0.28, 0}, {-0.28, 1}},
          {{0.28, 0}, {0.28, 1}},
          {{-0.28, 0}, {0.28, 0.42}},
          {{0.28, 0}, {-0.28, 0.42}}}},
        {QStringLiteral("Perthro"),
         {{{-0.22, 0}, {-0.22, 1}},
          {{-0.22, 0}, {0.10, 0.26}, {0.32, 0.06}},
          {{-0.22, 1}, {0.10, 0.74}, {0.32, 0.94}}}},
        {QStringLiteral("Thurisaz"),
         {{{-0.20, 0}, {-0.20, 1}}, {{-0.20, 0.26}, {0.24, 0.50}, {-0.20, 0.74}}}},
    };
    return table;
}

} // namespace

RuneGlyph runeGlyph(const QString& name) {
    const auto& table = glyphs();
    // Lookup is an exact QString match, so case matters: "fehu" is not found.
    const auto it = table.find(name);
    if (it == table.end())
        return {name, {}};
    return {name, it->second};
}

QPainterPath runePath(const RuneGlyph& glyph, QPointF centre, double height,
                      double rotationDegrees) {
    QPainterPath path;
    // Each stroke becomes its own subpath, so separate cuts are never joined by a line between
    // them. Subtracting 0.5 from y puts the stave's middle, not its top, on the origin.
    for (const Stroke& s : glyph.strokes) {
        path.moveTo(s.front().x(), s.front().y() - 0.5);
        for (std::size_t i = 1; i < s.size(); ++i)
            path.lineTo(s[i].x(), s[i].y() - 0.5);
    }
    // QTransform applies the last call first to each point: it scales by height, then rotates
    // about the stave's middle, then moves it to centre. For Isa at height 58 and centre (56.5,
    // 62) with no rotation, y 0..1 becomes -0.5..0.5, then -29..29, then 33..91.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotationDegrees);
    t.scale(height, height);
    return t.map(path);
}

} // namespace assetgen
