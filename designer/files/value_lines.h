#pragma once

#include "common/user_file.h"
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

    // Reads the whole file; false when it cannot be opened, is no regular
    // file (a folder, a pipe) or holds more than maxBytes (refused unread).
    [[nodiscard]] bool open(const QString& path, qint64 maxBytes);
    // Why open() failed: "Cannot open file <path> ! <reason>".
    QString openError() const;
    // open() failed because there is no such file.
    bool missing() const { return m_opened.missing(); }
    // The file opened, for messages; empty for data given in memory.
    const QString& fileName() const { return m_fileName; }
    // The number, from 1, of the file's line that line() holds.
    int lineNumber() const { return m_lineNumber; }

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
    // A coordinate in centimetres, as the float it is kept in; the first one
    // no view can draw (a float may round beyond the limit its text stays
    // within) is noted in `far` as the file holds it.
    float readCoordinate(QByteArray& far);
    // Notes a coordinate worked out from the value line just read the same
    // way.
    void noteIfFar(float cm, QByteArray& far) const;

    // Reads a count from 0 to max: a whole number alone on its line (blanks
    // around it allowed). Any other line marks the file damaged there, and
    // every read after that reads nothing. A count missing at the end of
    // the file marks ranOut(). Either way the count reads as 0.
    int readCount(int max);
    // The value line just read (line()) as such a count; an empty or blank
    // line reads as 0 when blankIsZero.
    int countOf(int max, bool blankIsZero = false);
    // Marks the file damaged at the next value line that is not blank, when
    // there is one: the reader read all it was to read.
    void expectEnd();
    // The line at which the file was found damaged (0: not damaged), and why.
    int damagedLine() const { return m_damagedLine; }
    const QString& damage() const { return m_damage; }
    // Nothing more can be read: the file ended early or is damaged.
    bool stopped() const { return m_ranOut || m_damagedLine > 0; }

private:
    [[nodiscard]] bool readLine();
    [[nodiscard]] bool nextValue();

    void markDamaged(QString why);

    QByteArray m_data;
    QString m_fileName;
    qsizetype m_pos = 0;
    int m_lineNumber = 0;
    QByteArray m_line;
    bool m_ranOut = false;
    int m_damagedLine = 0;
    QString m_damage;
    UserFileBytes m_opened; // how open() went (its bytes moved to m_data)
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
