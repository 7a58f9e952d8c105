#pragma once

#include "model/number_reading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads the designer's line files: one value per line, comment lines
// beginning with "#" skipped wherever they stand. Lines are read whole,
// whatever their length, and lose their CR LF or LF.
class ValueLineReader {
public:
    ValueLineReader() = default;
    explicit ValueLineReader(QByteArray data) : m_data(std::move(data)) {}

    // Reads the whole file; false when it cannot be opened or is no regular
    // file (a folder, a pipe).
    [[nodiscard]] bool open(const QString& path);
    // The file opened, for messages; empty for data given in memory.
    const QString& fileName() const { return m_fileName; }

    // The next value line into line(). Returns false when the file ended
    // before a value line was found; line() then keeps the last line read
    // (possibly a comment) or is empty when no line could be read at all.
    [[nodiscard]] bool ReadValueLine();
    const QByteArray& line() const { return m_line; }
    // No line left to read.
    bool atEnd() const { return m_pos >= m_data.size(); }
    // A value was asked for (by the reads below) after the last value line:
    // the file ends early, and the value read is none of the file's.
    bool ranOut() const { return m_ranOut; }

    // Each reads the next value line and converts it; a value missing at the
    // end of the file reads as 0, false or an empty text.
    QString readString();
    int readInt();
    double readReal();
    float readFloat();
    bool readBool();
    // A real truncated toward zero, for counts that some files write as reals.
    int readTruncated();

private:
    [[nodiscard]] bool readLine();
    [[nodiscard]] bool nextValue();

    QByteArray m_data;
    QString m_fileName;
    qsizetype m_pos = 0;
    QByteArray m_line;
    bool m_ranOut = false;
};

// Writes a line file in memory, each line ending in CR LF, numbers in the
// C locale ("%d", "%f"), and saves it through a temporary file.
class ValueLineWriter {
public:
    void comment(const char* text) { rawLine(QByteArrayView(text)); }
    // Line breaks become blanks, and a text that begins with "#" gets a blank
    // in front, so that the text stays one value line and is not read back
    // as a comment.
    void writeString(const QString& text);
    void writeInt(int value);
    void writeReal(double value);
    void writeBool(bool value) { writeInt(value ? 1 : 0); }

    const QByteArray& data() const { return m_data; }
    // Writes the lines to the file, replacing it only when all was written.
    // Returns an error text, empty when all went well.
    QString saveTo(const QString& path) const;

private:
    void rawLine(QByteArrayView text);

    QByteArray m_data;
};

// Joins a folder (with or without a trailing separator) and a file name.
QString fileInFolder(const QString& folder, const QString& name);
