/*
 * Converts a driver list between file bytes and strings, and reports a failed read or write as a
 * text naming the file. Parsing and formatting work in memory only; readDriverFile and
 * writeDriverFile add the file access around them.
 */
#include "race/driver_file.h"

#include "common/cp1252.h"
#include "common/safe_save.h"
#include "common/user_file.h"

QStringList parseDriverLines(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringList lines;
    qsizetype pos = 0;
    const qsizetype size = data.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        // Older lists were written in a Windows code page.
        lines.append(fromUtf8OrCp1252(QByteArrayView(data).sliced(pos, end - pos)));
        pos = end;
        // Together the two tests take CR, LF or CR LF as one line end. "A\r\n\r\nB\r\n" gives A,
        // an empty line and B: blank lines are kept, but the final line end adds no entry.
        if (pos < size && data[pos] == '\r')
            ++pos;
        if (pos < size && data[pos] == '\n')
            ++pos;
    }
    return lines;
}

QByteArray formatDriverLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QString readDriverFile(const QString& fileName, QStringList& lines) {
    const UserFileBytes read = readUserFile(fileName, MaxDriverFileBytes);
    if (read.failure == UserFile::Failure::TooLarge)
        return QString("%1 is too large (%2 bytes) to be a driver list.")
            .arg(fileName)
            .arg(read.size);
    if (!read.ok())
        return QString("Cannot read %1: %2").arg(fileName, read.reason);
    // Assigned only after a successful read, so a failure leaves the caller's list as it was.
    lines = parseDriverLines(read.data);
    return {};
}

QString writeDriverFile(const QString& fileName, const QStringList& lines) {
    const QString reason = saveFileSafely(fileName, formatDriverLines(lines));
    if (!reason.isEmpty())
        return QString("Cannot write %1: %2").arg(fileName, reason);
    return {};
}
