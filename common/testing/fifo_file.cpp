#include "common/testing/fifo_file.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

FifoFile::FifoFile(const QString& path, QByteArray bytes) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    m_made = mkfifo(name.constData(), 0600) == 0;
    if (!m_made)
        return;
    m_writer = std::thread([name, bytes = std::move(bytes)] {
        // Blocks until a reader opens the pipe.
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // A reader that opened the pipe only to refuse it may have closed it
        // again: the write then fails instead of ending the process.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        // Small enough for the pipe's buffer: written at once, read or not.
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
        ::close(fd);
    });
}

FifoFile::~FifoFile() {
    if (!m_made)
        return;
    // Opening the reading end lets a writer still waiting in open go on; it
    // stays open until the writer is done, so the write never meets a
    // closed pipe.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_writer.join();
    if (fd >= 0)
        ::close(fd);
}
