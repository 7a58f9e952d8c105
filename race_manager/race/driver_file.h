#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The driver file: one description per line. Lines may end in CR, LF or
// CR LF when read; they are always written with CR LF, the last one too.
QStringList parseDriverLines(const QByteArray& bytes);
QByteArray formatDriverLines(const QStringList& lines);

// A driver list of a big club holds a few thousand names, some 100 KB; a
// larger file is something else and is refused unread.
constexpr qint64 MaxDriverFileBytes = 1024 * 1024;

// Reads a driver file; returns an error text naming the file, empty on
// success. A folder, a pipe or a device is refused unopened, a file above
// MaxDriverFileBytes unread.
QString readDriverFile(const QString& fileName, QStringList& lines);
// Writes through a temporary file so a failed save keeps the old file.
QString writeDriverFile(const QString& fileName, const QStringList& lines);
