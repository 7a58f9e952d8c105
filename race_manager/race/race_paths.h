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
