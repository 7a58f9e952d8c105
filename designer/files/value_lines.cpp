#include "files/value_lines.h"

#include "common/cp1252.h"
#include "common/number_text.h"
#include "common/regular_file.h"

#include "files/file_save.h"
#include "model/number_reading.h"
#include "model/numeric.h"

#include <QFile>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <iterator>

bool ValueLineReader::open(const QString& path) {
    QFile file(path);
    if (!notRegularFileReason(path).isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    m_data = file.readAll();
    m_fileName = path;
    m_pos = 0;
    m_line.clear();
    m_ranOut = false;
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
    // Into the line's own buffer: a library of a few thousand parts is some
    // hundred thousand lines.
    m_line.truncate(0);
    m_line.append(m_data.constData() + m_pos, end - m_pos);
    m_pos = next;
    return true;
}

bool ValueLineReader::ReadValueLine() {
    m_line.truncate(0);
    bool delivered = readLine();
    while (delivered && m_line.startsWith('#'))
        delivered = readLine();
    return delivered && !m_line.startsWith('#');
}

bool ValueLineReader::nextValue() {
    if (ReadValueLine())
        return true;
    m_ranOut = true;
    return false;
}

QString ValueLineReader::readString() {
    // A missing value reads as an empty text, never as the comment line the
    // file ended on: written back, that would turn into a comment itself and
    // shift every later value of the file.
    if (!nextValue())
        return QString();
    // Files written on older systems hold their texts in a single-byte code page.
    return fromUtf8OrCp1252(m_line);
}

int ValueLineReader::readInt() {
    (void)nextValue(); // past the end, the value of the last line read
    return parseInt(m_line);
}

double ValueLineReader::readReal() {
    (void)nextValue(); // past the end, the value of the last line read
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

void ValueLineWriter::rawLine(QByteArrayView text) {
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
    char text[16];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    rawLine(QByteArrayView(text, written.ptr - text));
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
