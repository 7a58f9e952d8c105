#pragma once

#include "common/program_folders.h"

// Where the planner keeps its stock file; VERAMO_DIR points it at another
// folder (tests). Only the window layer looks at the environment.
ProgramFolders veramoFolders();
