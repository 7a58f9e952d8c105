#pragma once

#include <QString>
#include <QtGlobal>

#include "common/user_file.h"

// The largest file of each kind the planner reads, far above any real one: a
// refused file is never read. A circuit is a few thousand short lines and
// its notes; a stock file is 55 numbers.
constexpr qint64 CircuitFileLimit = 64LL * 1024 * 1024;
constexpr qint64 StockFileLimit = 1024LL * 1024;
// A template picture may be as large as any picture the image reader decodes
// under its allocation limit, and a picture written as text (plain PPM, XPM)
// takes about three bytes of file for each byte of image.
qint64 TemplateFileLimit();

// Why a file the user named could not be opened, in `language`: the
// planner's own words for a folder and for what is no regular file, the
// system's text for a failed open. (A file too large gets a message of its
// own from each reader.)
QString RefusalReason(int language, const UserFile& file);
