/*
 * Converts text between QString and single-byte Windows-1252 through one table for 0x80 to 0x9F,
 * read forwards to decode and searched to encode. Both directions treat its zero entries alike, so
 * any byte string decoded and encoded again comes back unchanged. The UTF-8 reader falls back on
 * the same decoder for the whole text, not just for the bytes that fail.
 */
#include "common/cp1252.h"

#include <QStringDecoder>

#include <array>

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// are passed through as the C1 control of the same value.
constexpr std::array<char16_t, 32> HighTable{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t decode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && HighTable[b - 0x80] != 0)
        return HighTable[b - 0x80];
    return b;
}

char encode(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The zero entries never match here, as U+0000 has returned above.
    for (int i = 0; i < 32; ++i) {
        if (HighTable[i] == c)
            return static_cast<char>(0x80 + i);
    }
    if (c >= 0x80 && c <= 0x9F && HighTable[c - 0x80] == 0)
        return static_cast<char>(c);
    return '?';
}

} // namespace

QString fromCp1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(decode(static_cast<unsigned char>(b))));
    return out;
}

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond 16 bits (two code units) is one '?' too.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append(encode(c.unicode()));
    }
    return out;
}

QString fromUtf8OrCp1252(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. The decoding runs when its result becomes a QString, so hasError must be asked after
    // that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}
