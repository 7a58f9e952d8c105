#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ValueLineReader;

// Parts of the readers' messages about damaged files.

// A text read from a file as a message may quote it: at most a few
// characters, each one that cannot be shown as a "?". A damaged file may
// hold a line of any length and any bytes.
QString PrintableExcerpt(const QString& text);

// "<kind> <name> ends early! <consequence>", for a file that ended before
// its reader had read all it announced.
QString EndsEarlyText(const char* kind, const QString& name, const char* consequence);

// "<kind> <name> ends early! ..." or "<kind> <name> is damaged at line N!
// <why> ..." (the reader's damagedLine() and damage()), as the reader
// stopped, for a reader that keeps only what the file holds whole; empty
// when it read all it was to read.
QString StoppedText(const char* kind, const ValueLineReader& file);
// The same with the consequences a reader gives for each.
QString StoppedText(const char* kind, const ValueLineReader& file, const char* damagedConsequence,
                    const char* endedConsequence);

// "Point out of range in file <name> ("<value>"): N shape(s) left out!",
// for shapes of a drawing with a point no view can draw; value is the first
// such line as the file holds it.
QString PointOutOfRangeText(const QString& fileName, const QByteArray& value, int shapes);

// The last sentence of the message of a design or room read with a message,
// which is renamed untitled so that a save asks for a name and the file
// stays as it is.
QString UntitledNote(const char* what, const char* untitledName);

// The non-empty messages, one after the other.
QString JoinedMessages(QStringList messages);
