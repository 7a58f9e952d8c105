#include "race/race_paths.h"

#include <QDir>

namespace {
const QString DriversFileName = QStringLiteral("drivers.dat");
} // namespace

const ProgramFolders& xlqFolder() {
    static const ProgramFolders folder("xlq2001", "XLQ_DIR");
    return folder;
}

QString programDir() {
    return QDir(xlqFolder().dir()).path();
}

QString driversReadPath() {
    return xlqFolder().readPath(DriversFileName);
}

QString driversWritePath() {
    return xlqFolder().writePath(DriversFileName);
}

QString exportFolder() {
    return QDir(xlqFolder().writableDir()).path();
}
