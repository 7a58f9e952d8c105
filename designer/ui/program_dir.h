#pragma once

#include "common/program_folders.h"

// Where the designer keeps its library, stock table, report and manual;
// PLANDOR_DIR points it at another folder (tests). The main window keeps
// the one it was made with.
ProgramFolders plandorFolders();

// The settings file: <config>/plandor2000/Plandor 2000.ini (XDG_CONFIG_HOME
// points the config folder elsewhere).
QString plandorSettingsFile();
