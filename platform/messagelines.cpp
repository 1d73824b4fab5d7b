#include "platform/messagelines.h"

#include <QFontMetrics>
#include <QStringList>

namespace orv {
namespace {

bool breaksAfter(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('&') ||
           c == QLatin1Char('=') || c == QLatin1Char('-');
}

QString breakWord(const QString& word, const QFontMetrics& metrics, int width) {
    QStringList pieces;
    QString rest = word;
    while (metrics.horizontalAdvance(rest) > width) {
        // The longest start that fits, at least one character so the loop always ends.
        qsizetype fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width)
            ++fits;
        // A break after a separator in the second half of it reads better than one anywhere.
        qsizetype at = fits;
        for (qsizetype i = fits; i > fits / 2; --i) {
            if (breaksAfter(rest.at(i - 1))) {
                at = i;
                break;
            }
        }
        pieces.append(rest.left(at));
        rest = rest.mid(at);
    }
    pieces.append(rest);
    return pieces.join(QLatin1Char('\n'));
}

} // namespace

QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    if (width <= 0)
        return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > width)
                word = breakWord(word, metrics, width);
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace orv
