#include "files/value_lines.h"

#include "common/cp1252.h"
#include "common/number_text.h"

#include "files/file_save.h"
#include "files/read_messages.h"
#include "model/number_reading.h"
#include "model/numeric.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <iterator>

bool ValueLineReader::open(const QString& path, qint64 maxBytes) {
    m_data.clear();
    m_fileName = path;
    m_pos = 0;
    m_lineNumber = 0;
    m_line.clear();
    m_ranOut = false;
    m_damagedLine = 0;
    m_damage.clear();
    m_opened = readUserFile(path, maxBytes);
    m_data = std::move(m_opened.data);
    return m_opened.ok();
}

QString ValueLineReader::openError() const {
    // The size is the designer's own reason; the others are the system's.
    const QString reason =
        m_opened.failure == UserFile::Failure::TooLarge
            ? QStringLiteral("The file is too large (%1 bytes)").arg(m_opened.size)
            : m_opened.reason;
    return "Cannot open file " + m_fileName + " ! " + reason;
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
    ++m_lineNumber;
    return true;
}

bool ValueLineReader::ReadValueLine() {
    m_line.truncate(0);
    if (m_damagedLine > 0)
        return false;
    bool delivered = readLine();
    while (delivered && m_line.startsWith('#'))
        delivered = readLine();
    return delivered && !m_line.startsWith('#');
}

bool ValueLineReader::nextValue() {
    if (ReadValueLine())
        return true;
    if (m_damagedLine == 0)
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
    if (!nextValue())
        return 0; // none of the file's values
    return parseInt(m_line);
}

double ValueLineReader::readReal() {
    if (!nextValue())
        return 0.0; // none of the file's values
    return parseReal(m_line);
}

float ValueLineReader::readFloat() {
    return toFloat(readReal());
}

bool ValueLineReader::readBool() {
    return readInt() != 0;
}

float ValueLineReader::readCoordinate(QByteArray& far) {
    const float cm = readFloat();
    noteIfFar(cm, far);
    return cm;
}

void ValueLineReader::noteIfFar(float cm, QByteArray& far) const {
    if (far.isEmpty() && !isDrawableCoordinate(cm))
        far = m_line;
}

int ValueLineReader::readTruncated() {
    return truncInt(readReal());
}

int ValueLineReader::readCount(int max) {
    return nextValue() ? countOf(max) : 0;
}

int ValueLineReader::countOf(int max, bool blankIsZero) {
    if (m_damagedLine > 0)
        return 0;
    if (blankIsZero && m_line.trimmed().isEmpty())
        return 0;
    bool whole = false;
    const qlonglong count = m_line.trimmed().toLongLong(&whole, 10);
    if (whole && count >= 0 && count <= max)
        return int(count);
    markDamaged(QStringLiteral("\"%1\" is not a count from 0 to %2.")
                    .arg(PrintableExcerpt(fromUtf8OrCp1252(m_line)))
                    .arg(max));
    return 0;
}

void ValueLineReader::expectEnd() {
    if (stopped())
        return;
    // Blank lines hold no value: an editor may leave one at the end.
    bool more = ReadValueLine();
    while (more && m_line.trimmed().isEmpty())
        more = ReadValueLine();
    if (!more)
        return;
    markDamaged(QStringLiteral("\"%1\" follows its last value.")
                    .arg(PrintableExcerpt(fromUtf8OrCp1252(m_line))));
}

void ValueLineReader::markDamaged(QString why) {
    m_damagedLine = m_lineNumber;
    m_damage = std::move(why);
    m_line.truncate(0);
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
