#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

// A named pipe where a test names a file. A writer thread waits to hand it
// `bytes`, so that a reader that opens it anyway reads them and returns
// instead of waiting forever; the test then fails on what it read, not on a
// hang. The destructor releases the writer when nobody opened the pipe.
class FifoFile {
public:
    FifoFile(const QString& path, QByteArray bytes);
    ~FifoFile();
    FifoFile(const FifoFile&) = delete;
    FifoFile& operator=(const FifoFile&) = delete;

    const QString& path() const { return m_path; }
    // Whether the pipe was made (mkfifo may fail where pipes cannot live).
    bool made() const { return m_made; }

private:
    QString m_path;
    bool m_made = false;
    std::thread m_writer;
};
