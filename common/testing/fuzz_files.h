#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// Files of a fuzz target whose readers take a path: they live in one
// temporary folder of the run, made on first use and removed at exit.

// The path of the file name in that folder.
QString fuzzFilePath(const QString& name);

// Writes one input to the file name (replacing it) and returns its path;
// empty when it could not be written.
QString writeFuzzInput(const QString& name, const std::uint8_t* data, std::size_t size);

// The bytes of a file, or nothing when it cannot be read.
std::optional<QByteArray> readFuzzFile(const QString& path);
