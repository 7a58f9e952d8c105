#pragma once

#include "common/program_folder.h"

// Where the designer keeps its library, stock table, report and manual;
// PLANDOR_DIR points it at another folder (tests).
const ProgramFolder& plandorFolder();
