/*
 * Turns typed text into numbers that fit their fields and checks texts before they are stored. The
 * real, truncated and angle readers share one step that rejects non-finite and oversized values,
 * then apply their own range. The integer reader scans digits itself, so a decimal point or
 * exponent ends the number.
 */
#include "model/library/field_input.h"

#include "model/number_reading.h"
#include "model/numeric.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// "inf", "infinity" and "nan" (any case) after blanks and a sign: the C
// library would read them as numbers that no field can hold.
bool namesNonNumber(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        ++i;
    // Three letters are enough, as "infinity" begins with "inf"; a word such as "info" is refused
    // too.
    const QByteArray word = bytes.mid(i, 3).toLower();
    return word == "inf" || word == "nan";
}

// The leading real of a typed text, nullopt when it is not a finite number
// within the float range.
std::optional<double> readFiniteReal(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (namesNonNumber(bytes))
        return std::nullopt;
    const double value = parseReal(bytes);
    // Bounding the value by the float range here keeps the later conversion to float defined.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> ReadTypedReal(const QString& text) {
    const auto value = readFiniteReal(text);
    if (!value)
        return std::nullopt;
    return float(*value);
}

std::optional<int> ReadTypedTruncated(const QString& text) {
    const auto value = readFiniteReal(text);
    // The bounds lie one beyond the int range because truncation comes afterwards: 2147483647.9
    // still gives 2147483647, while 2147483648 is refused.
    if (!value || *value >= double(INT_MAX) + 1.0 || *value <= double(INT_MIN) - 1.0)
        return std::nullopt;
    return truncInt(*value);
}

std::optional<int> ReadTypedInt(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) {
        negative = bytes[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        value = value * 10 + (bytes[i] - '0');
        // Checking after each digit keeps the next multiplication far from overflow. One more than
        // INT_MAX is let through because -2147483648 is a valid int; without the minus sign it is
        // refused below.
        if (value > (long long)INT_MAX + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return std::nullopt;
    return int(value);
}

std::optional<int> ReadTypedAngle(const QString& text, int lowest) {
    const auto degrees = readFiniteReal(text);
    if (!degrees)
        return std::nullopt;
    // For example, 22.6 degrees is 90.4 quarters and is held as 90. The upper limit of 1439 is one
    // quarter short of a full turn.
    const double quarters = std::trunc(*degrees * 4.0);
    if (quarters < lowest || quarters > 1439)
        return std::nullopt;
    return int(quarters);
}

QString LineTextRefusal(const QString& text) {
    if (text.startsWith(QLatin1Char('#')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        return QStringLiteral(
            "A code, description or text cannot begin with \"#\" or hold a line break!");
    return QString();
}

QString BrandCodeRefusal(const QString& code) {
    // Trimming serves this test only; the code itself is not changed.
    if (code.trimmed().isEmpty())
        return QStringLiteral("A brand code cannot be empty!");
    return LineTextRefusal(code);
}

QString FixedText(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}
