#include "race/race_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString DriversFileName = QStringLiteral("drivers.dat");
} // namespace

const ProgramFolder& xlqFolder() {
    static const ProgramFolder folder("xlq2001", "XLQ_DIR");
    return folder;
}

QString programDir() {
    return xlqFolder().dir();
}

QString driversReadPath() {
    return xlqFolder().readPath(DriversFileName);
}

QString driversWritePath() {
    return xlqFolder().writePath(DriversFileName);
}

QString exportFolder() {
    return xlqFolder().writableDir();
}

QString shippedFilePath(const QString& name) {
    const QString own = QDir(programDir()).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(beside) ? beside : own;
}
