/*
 * Formats numbers with std::to_chars, which ignores the locale, into 400 bytes; the largest double
 * has 309 digits before the point.
 */
#include "common/number_text.h"

#include <charconv>

QByteArray fixedText(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QByteArrayLiteral("0.") + QByteArray(decimals, '0');
    return QByteArray(buffer, result.ptr - buffer);
}
