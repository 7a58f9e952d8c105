#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Helpers shared by the file tests.

inline QString fixturePath(const QString& name) {
    return QStringLiteral(FIXTURES_DIR "/files/") + name;
}

inline QByteArray fixtureBytes(const QString& name) {
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A file of three gigabytes that takes no room (sparse); false where the
// file system cannot hold one.
inline bool makeHugeFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(3LL * 1024 * 1024 * 1024);
}

// Replaces the text of line `number` (from 1), keeping its ending.
inline QByteArray withLine(const QByteArray& bytes, int number, const QByteArray& text) {
    qsizetype start = 0;
    for (int line = 1; line < number; ++line) {
        start = bytes.indexOf('\r', start);
        if (start < 0)
            return bytes;
        ++start;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    qsizetype end = bytes.indexOf('\r', start);
    if (end < 0)
        end = bytes.size();
    return bytes.left(start) + text + bytes.mid(end);
}
