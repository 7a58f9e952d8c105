#include "race/race_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString defaultProgramDir() {
    const QString overridden = qEnvironmentVariable("XLQ_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}
} // namespace

std::function<QString()>& programDirSource() {
    static std::function<QString()> source = defaultProgramDir;
    return source;
}

QString programDir() {
    return programDirSource() ? programDirSource()() : defaultProgramDir();
}

QString driversFilePath() {
    return QDir(programDir()).filePath("drivers.dat");
}
