#pragma once

#include "common/program_folders.h"

#include <QString>
#include <QStringList>

#include <optional>

// Captions from a language file: a text file with one caption per line,
// lines numbered from 0, each taken exactly as it stands (control characters
// apart, which no caption can show). Without a file (or past its end) every
// caption keeps its built-in text.
class LanguageFile {
public:
    // The windows read lines 1 to this one.
    static constexpr int LastLine = 100;
    // Far more than any real language file: a larger file is refused unread.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    LanguageFile() = default;
    static LanguageFile fromBytes(const QByteArray& bytes);
    // A file that cannot be read gives no captions. The message says what
    // the user should know (a file too large, a folder, a pipe or an
    // unreadable file, a file that ends before the last line the windows
    // read); empty when all is well or there is no file.
    static LanguageFile load(const QString& path, QString* message = nullptr);

    bool isEmpty() const { return m_lines.isEmpty(); }
    int lineCount() const { return int(m_lines.size()); }
    std::optional<QString> line(int number) const;

private:
    QStringList m_lines;
};

// The language file the command line names: exactly one argument (after the
// program name and Qt's own options), a bare file name in the program
// directory. A name with a path in it, two arguments or a name under which
// nothing exists give none (an empty path); a folder or a pipe of that name
// is given, for load() to say why it cannot be read.
QString languageFilePath(const QStringList& arguments, const ProgramFolders& folders);
