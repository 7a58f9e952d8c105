/*
 * Builds one message for however many tracks were moved, quoting only the first refused value; no
 * tracks, no text.
 */
#include "files/design/track_starts.h"

#include "common/cp1252.h"
#include "files/read_messages.h"

QString FarStarts::text(const QString& fileName) const {
    if (tracks == 0)
        return QString();
    return QStringLiteral(
               "Track start out of range in file %1 (\"%2\"): %3 track(s) moved to 0, 0!")
        .arg(fileName, PrintableExcerpt(fromUtf8OrCp1252(value)))
        .arg(tracks);
}
