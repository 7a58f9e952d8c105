#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Splits circuit file bytes into lines: a line ends at a carriage return,
// and one line feed right after it is skipped; a line feed anywhere else is
// part of the line. The last line may end at the end of the data.
class LineReader {
public:
    explicit LineReader(QByteArrayView data) : m_data(data) {}

    // False at the end of the data (nothing left to read).
    bool next(QByteArrayView& line);
    bool atEnd() const { return m_pos >= m_data.size(); }
    // Number of the line last returned by next(), counting from 1.
    int lineNumber() const { return m_line; }
    // Everything not read yet.
    QByteArrayView rest() const { return m_data.sliced(m_pos); }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
    int m_line = 0;
};
