#include "common/safe_save.h"

#include <QSaveFile>

QString saveFileSafely(const QString& path, QByteArrayView data) {
    QSaveFile file(path);
    // Unbuffered, so that a failing write is seen here: with a buffer the
    // failure shows only when the buffer is flushed, and commit() would then
    // still put the short file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.data() + written, data.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != data.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
