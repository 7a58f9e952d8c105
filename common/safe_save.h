#pragma once

#include <QByteArrayView>
#include <QString>

// Writes the whole of data to path through a temporary file that replaces
// the old file only when every byte is on disk: a full disk, a file-size
// limit or a folder that cannot be written leaves the old file as it was.
// Returns the system's reason for a failure (such as "No space left on
// device"), empty when the file was written.
QString saveFileSafely(const QString& path, QByteArrayView data);
