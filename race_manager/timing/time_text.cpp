/*
 * Turns millisecond counts into display text and pads text for sorting.
 */
#include "timing/time_text.h"

// Each remainder feeds the next smaller unit: 83456 ms gives 1 minute, 23 seconds and 456, so
// "01.23.456".
QString FormatLapTime(qint64 ms) {
    const qint64 h = ms / 3600000;
    const qint64 m = (ms % 3600000) / 60000;
    const qint64 s = (ms % 3600000 % 60000) / 1000;
    const qint64 f = ms % 3600000 % 60000 % 1000;
    if (h != 0)
        return QString::asprintf("%2.2lld.%2.2lld.%2.2lld.%3.3lld", h, m, s, f);
    if (m != 0)
        return QString::asprintf("%2.2lld.%2.2lld.%3.3lld", m, s, f);
    return QString::asprintf("%2.2lld.%3.3lld", s, f);
}

// "83456" becomes "000083456"; text of nine or more characters returns unchanged.
QString PadSortKey(const QString& text) {
    const qsizetype zeros = qMax<qsizetype>(0, 9 - text.size());
    return QString(zeros, QLatin1Char('0')) + text;
}

QString FormatSeconds(qint64 ms) {
    // Qt's own formatting: always a '.', whatever the C locale says.
    return QString::asprintf(" %4.3f", double(ms) * 0.001);
}
