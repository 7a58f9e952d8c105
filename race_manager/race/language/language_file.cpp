#include "race/language/language_file.h"

#include "common/user_file.h"
#include "race/driver_file.h"

#include <QFileInfo>

#include <algorithm>

LanguageFile LanguageFile::fromBytes(const QByteArray& bytes) {
    LanguageFile file;
    // Same line rules as the driver file: CR, LF or CR LF, nothing trimmed.
    file.m_lines = parseDriverLines(bytes);
    // A tab or a stray control byte would show as a box in a caption.
    for (QString& line : file.m_lines)
        line.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return file;
}

LanguageFile LanguageFile::load(const QString& path, QString* message) {
    auto say = [message](const QString& text) {
        if (message)
            *message = text;
    };
    say({});
    if (path.isEmpty())
        return {};
    const QString name = QFileInfo(path).fileName();
    const UserFileBytes read = readUserFile(path, MaxBytes);
    if (read.failure == UserFile::Failure::TooLarge) {
        say(QString("The language file %1 is too large (%2 bytes) to be a language file; "
                    "the built-in captions are used.")
                .arg(name)
                .arg(read.size));
        return {};
    }
    // A file gone since it was named is no file, as a missing one.
    if (read.missing())
        return {};
    if (!read.ok()) {
        say(QString("The language file %1 cannot be read (%2); the built-in captions are used.")
                .arg(name, read.reason));
        return {};
    }
    LanguageFile file = fromBytes(read.data);
    if (file.lineCount() <= LastLine)
        say(QString("The language file %1 ends before line %2; the captions from line %2 on "
                    "keep their built-in texts.")
                .arg(name)
                .arg(std::max(file.lineCount(), 1)));
    return file;
}

std::optional<QString> LanguageFile::line(int number) const {
    if (number < 0 || number >= m_lines.size())
        return std::nullopt;
    return m_lines[number];
}

QString languageFilePath(const QStringList& arguments, const ProgramFolders& folders) {
    if (arguments.size() != 1)
        return {};
    const QString& name = arguments.front();
    // Only a file of the program directory: nothing that leads out of it.
    if (name.isEmpty() || name == "." || name.contains('/') || name.contains('\\') ||
        name.contains(".."))
        return {};
    // Anything of that name, so that a folder or a pipe is refused with its
    // reason rather than passed over in silence.
    const QString path = folders.shippedPath(name);
    return QFileInfo::exists(path) ? path : QString();
}
