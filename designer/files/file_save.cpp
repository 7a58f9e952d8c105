/*
 * Wraps the reason saveFileSafely returns in a message naming the path; an empty reason means
 * success and stays empty.
 */
#include "files/file_save.h"

#include "common/safe_save.h"

QString CannotCreateFileText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file %1: %2 !").arg(path, reason);
}

QString SaveWholeFile(const QString& path, QByteArrayView data) {
    const QString reason = saveFileSafely(path, data);
    return reason.isEmpty() ? QString() : CannotCreateFileText(path, reason);
}
