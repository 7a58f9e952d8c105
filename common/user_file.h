#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <memory>

// The one way in for every file a user names (or a program reads from its
// folder on the user's behalf). The file is opened without blocking, so that
// a pipe or a device never stalls the program, and judged on the opened
// descriptor, not by its name before the open: it must be a regular file no
// larger than the limit the caller sets for its kind of file. A huge file is
// refused from its size alone, before a byte is read.
class UserFile {
public:
    enum class Failure {
        None,
        System,     // the open or a read failed: systemError() says why
        Directory,  // a folder
        NotRegular, // a pipe, a device or a socket
        TooLarge,   // larger than the limit: size() gives its size
    };

    // Opens path for reading. maxBytes is the largest file of this kind the
    // caller takes.
    static UserFile open(const QString& path, qint64 maxBytes);

    UserFile(UserFile&&) noexcept;
    UserFile& operator=(UserFile&&) noexcept;
    ~UserFile();

    bool isOpen() const { return m_failure == Failure::None; }
    // There is no such file (a reader may take that as an empty one).
    bool missing() const { return m_failure == Failure::System && m_error == ENOENT; }
    Failure failure() const { return m_failure; }
    // errno of a failed open or read (Failure::System).
    int systemError() const { return m_error; }
    // The file's size as the opened descriptor tells (0 when not known).
    qint64 size() const { return m_size; }
    qint64 maxBytes() const { return m_maxBytes; }
    const QString& path() const { return m_path; }

    // The reason in English, in the style of a system error ("Is a
    // directory", "Not a regular file", "File too large (N bytes)", or the
    // system's own text); empty when the file is open.
    QString reason() const;

    // The opened file for streaming readers (an image reader), positioned at
    // its start, in blocking mode. Only valid when isOpen().
    QFile& file();

    // Reads the rest of the file; a file that grows past the limit while it
    // is read is refused as too large, and a failed read says why.
    bool readAll(QByteArray& data);

private:
    UserFile() = default;
    void fail(Failure failure, int error = 0);

    QString m_path;
    Failure m_failure = Failure::System;
    int m_error = 0;
    qint64 m_size = 0;
    qint64 m_maxBytes = 0;
    std::unique_ptr<QFile> m_file;
};

// The whole file at once: the bytes when it could be read, else the refusal.
struct UserFileBytes {
    QByteArray data;
    UserFile::Failure failure = UserFile::Failure::None;
    int systemError = 0;
    qint64 size = 0;
    QString reason; // as UserFile::reason(); empty when read

    bool ok() const { return failure == UserFile::Failure::None; }
    bool missing() const { return failure == UserFile::Failure::System && systemError == ENOENT; }
};
UserFileBytes readUserFile(const QString& path, qint64 maxBytes);

// The English reason text for a failure, as UserFile::reason() gives it.
QString userFileReason(UserFile::Failure failure, int systemError, qint64 size);
