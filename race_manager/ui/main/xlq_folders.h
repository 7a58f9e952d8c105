#pragma once

#include "common/program_folders.h"

#include <QString>

// Where the race manager keeps its driver list, sounds and language files;
// XLQ_DIR points it at another folder (tests). Only the window layer looks
// at the environment; each window keeps the folders it was made with.
ProgramFolders xlqFolders();

// The settings file of this user, or the file named by XLQ_SETTINGS (tests).
QString xlqSettingsFile();
