#include "race/race_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programDir() {
    const QString overridden = qEnvironmentVariable("XLQ_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}

QString driversFilePath() {
    return QDir(programDir()).filePath("drivers.dat");
}

QString shippedFilePath(const QString& name) {
    const QString own = QDir(programDir()).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(beside) ? beside : own;
}
