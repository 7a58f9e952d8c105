#pragma once

#include <QString>

// Where the driver list and the exports live: the folder XLQ_DIR names (for
// tests), otherwise the executable's folder.
QString programDir();
QString driversFilePath();

// A file the program ships (sounds, language files) named relative to the
// program directory: the program directory's copy when there is one, else the
// one beside the executable. Absolute names stay as they are.
QString shippedFilePath(const QString& name);
