#pragma once

#include <QString>

// Where the stock file lives. It sits beside the program; when that folder
// cannot be written the user's data folder takes it, and a file found there
// is read first. VERAMO_DIR, when set, replaces both folders (for tests).
QString StockFileName();

QString StockReadPath();
QString StockWritePath();
