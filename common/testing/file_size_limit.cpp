/*
 * Forks a child that lowers its own limit, runs save and sends the text back through a pipe, so
 * the limit never touches the caller; the parent reads to the end, then checks the exit status.
 */
#include "common/testing/file_size_limit.h"

#include <QByteArray>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

QString underFileSizeLimit(long limit, const std::function<QString()>& save) {
    int fds[2];
    if (pipe(fds) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &rl);
        const QByteArray text = save().toUtf8();
        const ssize_t n = write(fds[1], text.constData(), size_t(text.size()));
        _exit(n == text.size() ? 0 : 1);
    }
    // Without this the loop below would never end: read() returns 0 only when no writing end is
    // open.
    close(fds[1]);
    QByteArray text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(the saving process failed)");
    return QString::fromUtf8(text);
}
