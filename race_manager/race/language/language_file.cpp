#include "race/language/language_file.h"

#include "race/driver_file.h"
#include "race/race_paths.h"

#include <QFile>
#include <QFileInfo>

LanguageFile LanguageFile::fromBytes(const QByteArray& bytes) {
    LanguageFile file;
    // Same line rules as the driver file: CR, LF or CR LF, nothing trimmed.
    file.m_lines = parseDriverLines(bytes);
    return file;
}

LanguageFile LanguageFile::load(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(f.readAll());
}

std::optional<QString> LanguageFile::line(int number) const {
    if (number < 0 || number >= m_lines.size())
        return std::nullopt;
    return m_lines[number];
}

QString languageFilePath(const QStringList& arguments) {
    if (arguments.size() != 1)
        return {};
    const QString& name = arguments.front();
    // Only a file of the program directory: nothing that leads out of it.
    if (name.isEmpty() || name == "." || name.contains('/') || name.contains('\\') ||
        name.contains(".."))
        return {};
    const QString path = shippedFilePath(name);
    return QFileInfo(path).isFile() ? path : QString();
}
