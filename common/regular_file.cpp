/*
 * Judges through QFileInfo, which follows links, so a dangling link counts as naming nothing.
 */
#include "common/regular_file.h"

#include <QFileInfo>

QString notRegularFileReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
}
