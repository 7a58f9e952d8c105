#pragma once

#include "common/program_folders.h"

// Where the designer keeps its library, stock table, report and manual;
// PLANDOR_DIR points it at another folder (tests).
const ProgramFolders& plandorFolder();
