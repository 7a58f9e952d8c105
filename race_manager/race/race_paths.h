#pragma once

#include <QString>

#include <functional>

// Where the driver list and the exports live. The main window may point this
// at its own program-directory helper; the default honours XLQ_DIR for tests
// and otherwise uses the executable's folder.
std::function<QString()>& programDirSource();
QString programDir();
QString driversFilePath();

// A file the program ships (sounds, language files) named relative to the
// program directory: the program directory's copy when there is one, else the
// one beside the executable. Absolute names stay as they are.
QString shippedFilePath(const QString& name);
