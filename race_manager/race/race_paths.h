#pragma once

#include "common/program_folders.h"

#include <QString>

// The race manager's files in its program folder (common/program_folders.h),
// which the window layer hands in.
QString programDir(const ProgramFolders& folders);

// The driver list to read (the user's copy first) and the one to write (the
// user's data folder when the program folder cannot be written).
QString driversReadPath(const ProgramFolders& folders);
QString driversWritePath(const ProgramFolders& folders);
// Where the save dialogs of driver lists and exports start: a folder the
// program can write.
QString exportFolder(const ProgramFolders& folders);
