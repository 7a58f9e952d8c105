/*
 * Resolves where the driver list is read and written and where exports start. Reading and writing
 * share one file name, so only the folder can differ.
 */
#include "race/race_paths.h"

#include <QDir>

namespace {
const QString DriversFileName = QStringLiteral("drivers.dat");
} // namespace

QString programDir(const ProgramFolders& folders) {
    return QDir(folders.dir()).path();
}

QString driversReadPath(const ProgramFolders& folders) {
    return folders.readPath(DriversFileName);
}

QString driversWritePath(const ProgramFolders& folders) {
    return folders.writePath(DriversFileName);
}

QString exportFolder(const ProgramFolders& folders) {
    return QDir(folders.writableDir()).path();
}
