/*
 * Turns a path into either an open, size-checked file or a recorded refusal. open() runs its
 * checks in order, and each early exit records its cause through fail() and closes the descriptor
 * by hand until a QFile owns it. The outcome lives in m_failure, which a later readAll() can still
 * change from open to failed. readUserFile() chains these steps and copies the outcome out.
 */
#include "common/user_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

UserFile::UserFile(UserFile&&) noexcept = default;
UserFile& UserFile::operator=(UserFile&&) noexcept = default;
UserFile::~UserFile() = default;

UserFile UserFile::open(const QString& path, qint64 maxBytes) {
    UserFile f;
    f.m_path = path;
    f.m_maxBytes = maxBytes;
    // An empty path counts as ENOENT, so missing() is true for it as for a file that does not
    // exist.
    if (path.isEmpty()) {
        f.fail(Failure::System, ENOENT);
        return f;
    }
    // O_NONBLOCK: opening a pipe without a writer returns at once instead of
    // waiting for one; O_NOCTTY: a terminal never becomes ours.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        f.fail(Failure::System, errno);
        return f;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // errno is taken before close(), which may overwrite it.
        f.fail(Failure::System, errno);
        ::close(fd);
        return f;
    }
    // A directory is not a regular file either, so it is told apart here to get its own reason.
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        f.fail(S_ISDIR(st.st_mode) ? Failure::Directory : Failure::NotRegular);
        ::close(fd);
        return f;
    }
    f.m_size = qint64(st.st_size);
    // A file of exactly maxBytes passes: with a limit of 100, 100 bytes are taken and 101 refused.
    // m_size is set first because the reason text names it.
    if (f.m_size > maxBytes) {
        f.fail(Failure::TooLarge);
        ::close(fd);
        return f;
    }
    // A regular file never blocks; reads are plain from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    f.m_file = std::make_unique<QFile>();
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!f.m_file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        f.m_file.reset();
        f.fail(Failure::System, EIO);
        return f;
    }
    // m_failure starts as System, so isOpen() stays false until this last step.
    f.m_failure = Failure::None;
    return f;
}

void UserFile::fail(Failure failure, int error) {
    m_failure = failure;
    m_error = error;
    if (m_file)
        m_file->close();
}

QString UserFile::reason() const {
    if (isOpen())
        return {};
    return userFileReason(m_failure, m_error, m_size);
}

QFile& UserFile::file() {
    Q_ASSERT(m_file);
    return *m_file;
}

bool UserFile::readAll(QByteArray& data) {
    data.clear();
    if (!isOpen())
        return false;
    // Read in pieces up to one byte past the limit, so that a file which
    // grows while it is read cannot make this take more than the limit.
    const qint64 wanted = std::min(m_size, m_maxBytes) + 1;
    // The reservation is capped at 64 MiB; append() grows the array beyond that.
    data.reserve(qsizetype(std::min<qint64>(wanted, 64 * 1024 * 1024)));
    char buffer[64 * 1024];
    const int fd = m_file->handle();
    for (;;) {
        // With a limit of 100 and 90 bytes held, room is 11, so data never exceeds 101 bytes, and
        // 101 is enough to prove the file too large.
        const qint64 room = m_maxBytes + 1 - data.size();
        if (room <= 0)
            break;
        const ssize_t got = ::read(fd, buffer, size_t(std::min<qint64>(room, sizeof buffer)));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since the calls below may change errno.
            const int error = errno;
            data.clear();
            fail(Failure::System, error);
            return false;
        }
        if (got == 0)
            break;
        data.append(buffer, qsizetype(got));
    }
    if (data.size() > m_maxBytes) {
        // The size seen at the open was within the limit, so the reason needs the count read
        // instead.
        m_size = data.size();
        data.clear();
        fail(Failure::TooLarge);
        return false;
    }
    return true;
}

UserFileBytes readUserFile(const QString& path, qint64 maxBytes) {
    UserFile file = UserFile::open(path, maxBytes);
    UserFileBytes out;
    if (file.isOpen())
        file.readAll(out.data);
    // Taken after readAll(), whose result is not needed: a failed read shows up in failure().
    out.failure = file.failure();
    out.systemError = file.systemError();
    out.size = file.size();
    out.reason = file.reason();
    return out;
}

QString userFileReason(UserFile::Failure failure, int systemError, qint64 size) {
    switch (failure) {
    case UserFile::Failure::None:
        return {};
    case UserFile::Failure::Directory:
        return QStringLiteral("Is a directory");
    case UserFile::Failure::NotRegular:
        return QStringLiteral("Not a regular file");
    case UserFile::Failure::TooLarge:
        return QStringLiteral("File too large (%1 bytes)").arg(size);
    case UserFile::Failure::System:
        break;
    }
    return qt_error_string(systemError);
}
