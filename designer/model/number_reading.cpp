/*
 * Reads a number from the front of a text. Both readers first skip blanks and the sign; the
 * integer reader then adds up digits under a cap, while the real reader only finds where the
 * number ends and leaves the conversion to std::from_chars. Both apply the sign last.
 */
#include "model/number_reading.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading blanks and an optional sign; returns where the digits start.
qsizetype skipBlanksAndSign(QByteArrayView text, bool& negative) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

} // namespace

int parseInt(QByteArrayView text) {
    const qsizetype n = text.size();
    bool negative;
    qsizetype i = skipBlanksAndSign(text, negative);
    std::int64_t value = 0;
    for (; i < n && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap keeps any count of digits from overflowing 64 bits. It is one above INT_MAX so
        // that, negated, it gives exactly INT_MIN; a positive value is cut to INT_MAX below.
        if (value > std::int64_t(INT_MAX) + 1)
            value = std::int64_t(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return int(value);
}

double parseReal(QByteArrayView text) {
    const qsizetype n = text.size();
    bool negative;
    qsizetype i = skipBlanksAndSign(text, negative);
    const qsizetype start = i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point will do, so "5." and ".5" are numbers, while "-" and "."
    // read as 0.
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        // The exponent counts only when a digit follows: "2e+" reads as 2.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    // std::from_chars accepts no leading plus, which is one reason the range starts after the
    // sign.
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // On this error std::from_chars leaves `value` untouched, so it is set here: 1e-400 becomes 0
    // and 1e400 becomes DBL_MAX.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell the two apart by the exponent sign.
        const QByteArrayView number(first, last - first);
        const qsizetype e = number.indexOf('e') >= 0 ? number.indexOf('e') : number.indexOf('E');
        const bool tiny = e >= 0 && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0.0 : DBL_MAX;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}
