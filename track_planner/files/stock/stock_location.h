#pragma once

#include "common/program_folders.h"

#include <QString>

// The stock file sits in the program folder (common/program_folders.h);
// VERAMO_DIR points it at another folder (tests).
const ProgramFolders& veramoFolder();

QString StockFileName();
QString StockReadPath();
QString StockWritePath();
