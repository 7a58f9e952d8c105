#pragma once

#include <QByteArray>
#include <QString>

// Tracks of a design file whose start no view can draw (a damaged file):
// they start at 0, 0. Notes how many, and the first such value as the file
// holds it.
struct FarStarts {
    int tracks = 0;
    QByteArray value;

    void note(const QByteArray& line) {
        if (tracks++ == 0)
            value = line;
    }
    // The message naming the file; empty when every start could be drawn.
    QString text(const QString& fileName) const;
};
