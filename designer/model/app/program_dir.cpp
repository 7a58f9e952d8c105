#include "model/app/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramDirs {

namespace {

QString withSeparator(QString dir) {
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}

bool overridden() {
    return !qEnvironmentVariableIsEmpty("PLANDOR_DIR");
}

} // namespace

QString programDir() {
    if (overridden())
        return withSeparator(qEnvironmentVariable("PLANDOR_DIR"));
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString userDataDir() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return withSeparator(base + "/plandor2000");
}

QString readPath(const QString& fileName) {
    if (!overridden()) {
        QString user = userDataDir() + fileName;
        if (QFileInfo::exists(user))
            return user;
    }
    return programDir() + fileName;
}

QString writePath(const QString& fileName) {
    const QString dir = programDir();
    if (overridden())
        return dir + fileName;
    // Once the user has a copy of the file, it is the one read: keep it so.
    const QString user = userDataDir() + fileName;
    if (!QFileInfo::exists(user) && QFileInfo(dir).isWritable())
        return dir + fileName;
    QDir().mkpath(userDataDir());
    return user;
}

} // namespace ProgramDirs
