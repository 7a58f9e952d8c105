/*
 * Works out which folder a file is read from or written to. An override replaces both the program
 * folder and the user's data folder; without one, a user's copy wins for reading and writing
 * alike, so a file written there is the one read next. The file system is asked again at each
 * call, so answers can change as files appear.
 */
#include "common/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(QString dir) {
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}

} // namespace

// An empty variable counts as unset. The name is kept as a bare pointer, so its text must outlive
// the object.
ProgramFolders::ProgramFolders(const char* name, const char* variable, QString executableDir)
    : m_name(name), m_override(qEnvironmentVariable(variable)),
      m_executableDir(std::move(executableDir)) {}

bool ProgramFolders::overridden() const {
    return !m_override.isEmpty();
}

// A folder that does not exist counts as not writable.
bool ProgramFolders::programDirWritable() const {
    const QFileInfo info(dir());
    return info.isDir() && info.isWritable();
}

QString ProgramFolders::executableDir() const {
    return withSeparator(m_executableDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                   : m_executableDir);
}

QString ProgramFolders::dir() const {
    if (overridden())
        return withSeparator(m_override);
    return executableDir();
}

QString ProgramFolders::userDataDir() const {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return withSeparator(base + '/' + QLatin1String(m_name));
}

QString ProgramFolders::readPath(const QString& fileName) const {
    if (!overridden()) {
        const QString user = userDataDir() + fileName;
        if (QFileInfo::exists(user))
            return user;
    }
    return dir() + fileName;
}

QString ProgramFolders::writePath(const QString& fileName) const {
    if (overridden())
        return dir() + fileName;
    // Once the user has a copy of the file, it is the one read: keep it so.
    const QString user = userDataDir() + fileName;
    if (!QFileInfo::exists(user) && programDirWritable())
        return dir() + fileName;
    // The folder must exist before the caller can create the file in it.
    QDir().mkpath(userDataDir());
    return user;
}

QString ProgramFolders::shippedPath(const QString& fileName) const {
    const QString own = QDir(dir()).filePath(fileName);
    if (QFileInfo::exists(own))
        return own;
    // This differs from the first place only under an override. If neither copy exists, the path
    // in the program folder is returned, so a result does not prove that the file is there.
    const QString beside = QDir(executableDir()).filePath(fileName);
    return QFileInfo::exists(beside) ? beside : own;
}

QString ProgramFolders::writableDir() const {
    if (overridden() || programDirWritable())
        return dir();
    QDir().mkpath(userDataDir());
    return userDataDir();
}
