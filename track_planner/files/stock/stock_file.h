#pragma once

#include <QString>

#include "model/track_list.h"

// The stock file: 55 lines, each a decimal integer ending in CR LF. Line 1 is
// the language, then SCX piece counts (types 0-14), NINCO piece counts, SCX
// border counts (categories 0-11) and NINCO border counts.
constexpr int StockFileLines = 55;

// Reads the stock file at path. A missing file is no error: nothing changes.
// A language other than 1 or 2 reads as Spanish. On a line that is not a whole
// number (or a file that ends early) the values read before it are kept and
// the error text names the file and the line, a line that is not there as
// missing; it is empty when all went well.
QString LoadStock(const QString& path, TTrackList& list, int& language);

// Writes the stock file at path through a temporary file, so a failed write
// never truncates the old one. Returns an error text, empty on success.
QString SaveStock(const QString& path, const TTrackList& list, int language);
