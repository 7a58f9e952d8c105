#pragma once

#include <QString>
#include <QStringList>

// Parts of the readers' messages about damaged files.

// A text read from a file as a message may quote it: at most a few
// characters, each one that cannot be shown as a "?". A damaged file may
// hold a line of any length and any bytes.
QString PrintableExcerpt(const QString& text);

// "<kind> <name> ends early! <consequence>", for a file that ended before
// its reader had read all it announced.
QString EndsEarlyText(const char* kind, const QString& name, const char* consequence);

// The non-empty messages, one after the other.
QString JoinedMessages(QStringList messages);
