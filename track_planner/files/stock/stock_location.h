#pragma once

#include "common/program_folders.h"

#include <QString>

// The stock file sits in the program folder (common/program_folders.h) the
// window layer hands in.
QString StockFileName();
QString StockReadPath(const ProgramFolders& folders);
QString StockWritePath(const ProgramFolders& folders);
