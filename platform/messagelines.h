#pragma once

#include <QString>

class QFontMetrics;

namespace orv {

// `text` with every word wider than `width` (a long web address, a path) broken over several
// lines where it fits, after a '/', '?', '&', '=' or '-' where one is near, so a message box
// shows all of it instead of cutting it at its edge. Shorter words are left for the box to wrap.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width);

} // namespace orv
