#pragma once

#include <QString>

// Where a program keeps the files it reads and writes beside itself
// (libraries, stock, driver lists, reports). That is the folder of the
// executable; when it cannot be written (an installed program), the user's
// data folder takes the written files and is read first. The environment
// variable, when set, points both at another folder (tests use it); it is
// read once, when the object is made, so a window keeps one folder.
class ProgramFolders {
public:
    // name: the program's folder below the user's data folder;
    // variable: the environment variable that overrides both folders;
    // executableDir: the executable's folder, when not this process's.
    ProgramFolders(const char* name, const char* variable, QString executableDir = {});

    // The program folder, with a trailing separator.
    QString dir() const;
    // The user's data folder for this program, with a trailing separator.
    QString userDataDir() const;
    // The file to read: the user's copy when there is one, else the program
    // folder's.
    QString readPath(const QString& fileName) const;
    // The file to write: the user's copy when there is one (it is the one
    // read), else the program folder when it is writable, else the user's
    // data folder (created on demand).
    QString writePath(const QString& fileName) const;
    // The folder new files are written to: the program folder when it is
    // writable, else the user's data folder (created on demand).
    QString writableDir() const;
    // A file the program ships (sounds, language files), named relative to
    // the program folder: the program folder's copy when there is one, else
    // the one beside the executable. Absolute names stay as they are.
    QString shippedPath(const QString& fileName) const;

private:
    bool overridden() const;
    bool programDirWritable() const;
    QString executableDir() const;

    const char* m_name;
    QString m_override;
    QString m_executableDir;
};
