#pragma once

#include "common/program_folder.h"

#include <QString>

// The stock file sits in the program folder (common/program_folder.h);
// VERAMO_DIR points it at another folder (tests).
const ProgramFolder& veramoFolder();

QString StockFileName();
QString StockReadPath();
QString StockWritePath();
