#pragma once

#include <QString>

// Why a file the user named cannot be read as a file: it is a folder, a pipe,
// a device or a socket (opening a pipe waits for a writer, perhaps forever).
// Empty when the path is a regular file, or a link to one, or names nothing
// (opening it then says why). The text reads like a system error, so it fits
// where an open error's text goes.
QString notRegularFileReason(const QString& path);
