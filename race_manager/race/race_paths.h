#pragma once

#include "common/program_folders.h"

#include <QString>

// The race manager's program folder (common/program_folders.h); XLQ_DIR
// points it at another folder (tests).
const ProgramFolders& xlqFolder();
QString programDir();

// The driver list to read (the user's copy first) and the one to write (the
// user's data folder when the program folder cannot be written).
QString driversReadPath();
QString driversWritePath();
// Where the save dialogs of driver lists and exports start: a folder the
// program can write.
QString exportFolder();

// A file the program ships (sounds, language files) named relative to the
// program directory: the program directory's copy when there is one, else the
// one beside the executable. Absolute names stay as they are.
QString shippedFilePath(const QString& name);
