#pragma once

#include <QString>

// Where the program keeps the files it reads and writes beside itself
// (library, stock table, report, manual). PLANDOR_DIR points both reading and
// writing at another folder, which the tests use. Without it the folder of
// the executable is used; when that folder cannot be written (an installed
// program), the user's data folder takes the written files and is read first.
namespace ProgramDirs {

// The program directory with a trailing separator.
QString programDir();

// The user's data folder for this program, with a trailing separator.
QString userDataDir();

// The file to read: the user's copy when there is one, else the program
// directory's.
QString readPath(const QString& fileName);

// The file to write: the user's copy when there is one (it is the one read),
// else the program directory when it is writable, else the user's data
// folder (created on demand).
QString writePath(const QString& fileName);

} // namespace ProgramDirs
