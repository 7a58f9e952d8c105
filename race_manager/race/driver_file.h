#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The driver file: one description per line. Lines may end in CR, LF or
// CR LF when read; they are always written with CR LF, the last one too.
QStringList parseDriverLines(const QByteArray& bytes);
QByteArray formatDriverLines(const QStringList& lines);

// Reads a driver file; returns an error text, empty on success.
QString readDriverFile(const QString& fileName, QStringList& lines);
// Writes through a temporary file so a failed save keeps the old file.
QString writeDriverFile(const QString& fileName, const QStringList& lines);
