/*
 * Cuts the next line off the data as a view, not a copy, so it lives only as long as those bytes.
 */
#include "files/line_reader.h"

bool LineReader::next(QByteArrayView& line) {
    if (atEnd())
        return false;
    const qsizetype cr = m_data.indexOf('\r', m_pos);
    const qsizetype end = cr < 0 ? m_data.size() : cr;
    line = m_data.sliced(m_pos, end - m_pos);
    m_pos = end;
    if (cr >= 0) {
        ++m_pos;
        if (m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
    }
    ++m_line;
    return true;
}
