#include "race/settings/settings_values.h"

#include <cmath>
#include <limits>

namespace xlqsettings {

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<std::int64_t> parseDigits(QStringView digits, int base) {
    if (digits.isEmpty() || digits.size() > 12)
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * base + d;
    }
    return value;
}

} // namespace

std::optional<std::int64_t> parseInteger(const QString& text) {
    const QString t = text.trimmed();
    QStringView v(t);
    if (v.startsWith(u'$') || v.startsWith(u"0x") || v.startsWith(u"0X")) {
        const auto value = parseDigits(v.mid(v.startsWith(u'$') ? 1 : 2), 16);
        if (!value || *value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        return value;
    }
    bool negative = false;
    if (v.startsWith(u'-') || v.startsWith(u'+')) {
        negative = v.startsWith(u'-');
        v = v.mid(1);
    }
    auto value = parseDigits(v, 10);
    if (!value)
        return std::nullopt;
    const std::int64_t signedValue = negative ? -*value : *value;
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return signedValue;
}

std::optional<double> parseDecimal(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 40)
        return std::nullopt;
    int separators = 0;
    int digits = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if ((c == u'-' || c == u'+') && i == 0)
            continue;
        if (c == u'.' || c == u',') {
            ++separators;
            t[i] = u'.';
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++digits;
    }
    if (digits == 0 || separators > 1)
        return std::nullopt;
    // The text now holds only a sign, digits and one '.', which every locale
    // of strtod reads alike; Qt's own converter is locale-free.
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace xlqsettings
