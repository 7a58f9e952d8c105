#pragma once

#include <QByteArrayView>
#include <QString>

// The message of a file that could not be written, naming the file and the
// system's reason (such as "No space left on device").
QString CannotCreateFileText(const QString& path, const QString& reason);

// Writes the whole of data to path, replacing an old file only when every
// byte was written. Returns CannotCreateFileText on a failure, empty when
// the file was written.
QString SaveWholeFile(const QString& path, QByteArrayView data);
