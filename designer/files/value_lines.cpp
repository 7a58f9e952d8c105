#include "files/value_lines.h"

#include "common/cp1252.h"
#include "common/number_text.h"

#include "files/file_save.h"
#include "model/numeric.h"

#include <QFile>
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

bool ValueLineReader::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_data = file.readAll();
    m_fileName = path;
    m_pos = 0;
    m_line.clear();
    return true;
}

bool ValueLineReader::readLine() {
    if (m_pos >= m_data.size())
        return false;
    qsizetype end = m_data.indexOf('\n', m_pos);
    qsizetype next;
    if (end < 0) {
        end = m_data.size();
        next = end;
    } else {
        next = end + 1;
    }
    if (end > m_pos && m_data.at(end - 1) == '\r')
        --end;
    m_line = m_data.mid(m_pos, end - m_pos);
    m_pos = next;
    return true;
}

bool ValueLineReader::ReadValueLine() {
    m_line.clear();
    bool delivered = readLine();
    while (delivered && m_line.startsWith('#'))
        delivered = readLine();
    return delivered && !m_line.startsWith('#');
}

QString ValueLineReader::readString() {
    // A missing value reads as an empty text, never as the comment line the
    // file ended on: written back, that would turn into a comment itself and
    // shift every later value of the file.
    if (!ReadValueLine())
        return QString();
    // Files written on older systems hold their texts in a single-byte code page.
    return fromUtf8OrCp1252(m_line);
}

int ValueLineReader::readInt() {
    ReadValueLine();
    return parseInt(m_line);
}

double ValueLineReader::readReal() {
    ReadValueLine();
    return parseReal(m_line);
}

float ValueLineReader::readFloat() {
    return toFloat(readReal());
}

bool ValueLineReader::readBool() {
    return readInt() != 0;
}

int ValueLineReader::readTruncated() {
    return truncInt(readReal());
}

int parseInt(QByteArrayView text) {
    const qsizetype n = text.size();
    bool negative;
    qsizetype i = skipBlanksAndSign(text, negative);
    std::int64_t value = 0;
    for (; i < n && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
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
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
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

void ValueLineWriter::rawLine(const QByteArray& text) {
    m_data.append(text);
    m_data.append("\r\n", 2);
}

void ValueLineWriter::writeString(const QString& text) {
    // A line break inside a value, or a value that begins like a comment
    // line, would shift every later value of the file.
    QByteArray bytes = text.toUtf8();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    if (bytes.startsWith('#'))
        bytes.prepend(' ');
    rawLine(bytes);
}

void ValueLineWriter::writeInt(int value) {
    rawLine(QByteArray::number(value));
}

void ValueLineWriter::writeReal(double value) {
    rawLine(fixedText(value, 6));
}

QString ValueLineWriter::saveTo(const QString& path) const {
    return SaveWholeFile(path, m_data);
}

QString fileInFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
