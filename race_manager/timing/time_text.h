#pragma once

#include <QString>
#include <QtGlobal>

// "ss.fff", "mm.ss.fff" or "hh.mm.ss.fff" as the time needs.
QString FormatLapTime(qint64 ms);

// Zeros in front up to nine characters, so that text order is number order.
QString PadSortKey(const QString& text);

// A time in seconds with three decimals, as " %4.3f" (always a '.').
QString FormatSeconds(qint64 ms);
