/*
 * Turns numbers into file text and back. Writing lets std::to_chars round to 15 significant
 * digits, then places the point or exponent by hand. Reading copies the accepted characters into a
 * string with '.' as its point, the form std::from_chars needs, and demands that all of it is
 * used. Both parsers set their output only on success, so a refused text leaves the caller's old
 * value.
 */
#include "files/real_format.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

QChar regionalDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point == QStringLiteral(",") ? QChar(',') : QChar('.');
}

QByteArray formatInt(long long value) {
    return QByteArray::number(value);
}

QByteArray formatReal(double value, QChar separator) {
    // Negative zero ends here too, so "-0" is not written; NaN and infinity become 0, since
    // parseReal refuses them.
    if (value == 0 || !std::isfinite(value))
        return "0";
    char buffer[64];
    // 15 significant digits: one before the point, 14 after.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, 14);
    const std::string sci(buffer, result.ptr);
    const size_t e = sci.find('e');
    // Skips the point at index 1: 1600 arrives as 1.60000000000000e+03, leaving digits 16 after
    // trimming and exponent 3.
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    const int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const char sep = separator.toLatin1();
    std::string out = value < 0 ? "-" : "";
    // 0.00001 (exponent -5) is still written out, while 0.000001 becomes 1E-6 and 1 followed by 15
    // zeros becomes 1E15.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        // For 1600, digits 16 fill a whole part of 4 with two zeros; 12.5 has digits 125, split
        // after 2.
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += sep;
            out += digits.substr(whole);
        }
    } else {
        out += '0';
        out += sep;
        // 0.05 has exponent -2, so one zero goes before the digit 5.
        out += std::string(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

bool parseInt(QByteArrayView text, int& value) {
    text = trimmed(text);
    // std::from_chars takes no leading plus sign.
    if (!text.isEmpty() && text.front() == '+')
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    const char* first = text.data();
    const char* last = first + text.size();
    int v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last)
        return false;
    value = v;
    return true;
}

bool parseReal(QByteArrayView text, double& value) {
    text = trimmed(text);
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    size_t i = 0;
    const size_t n = static_cast<size_t>(text.size());
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            s += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        s += text[i++];
        anyDigit = true;
    }
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        s += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            s += text[i++];
            anyDigit = true;
        }
    }
    // One side of the point may be empty: "5," and ",5" pass, a lone "," does not.
    if (!anyDigit)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            s += text[i++];
        bool expDigit = false;
        while (i < n && isDigit(text[i])) {
            s += text[i++];
            expDigit = true;
        }
        if (!expDigit)
            return false;
    }
    if (i != n)
        return false;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // An exponent beyond double's range, as in 1E999, is refused here.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
