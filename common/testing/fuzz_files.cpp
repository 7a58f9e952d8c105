/*
 * Keeps fuzz input in one temporary folder per process, made on first use; writing a name again
 * replaces its earlier content.
 */
#include "common/testing/fuzz_files.h"

#include <QFile>
#include <QTemporaryDir>

QString fuzzFilePath(const QString& name) {
    static const QTemporaryDir dir;
    return dir.filePath(name);
}

QString writeFuzzInput(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzFilePath(name);
    QFile file(path);
    // A short write fails too, and gives an empty path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return QString();
    return path;
}

// An empty file gives an empty array, not nullopt.
std::optional<QByteArray> readFuzzFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
