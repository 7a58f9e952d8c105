/*
 * Runs a program to its end with an environment layered over the current one and collects its exit
 * state and output.
 */
#include "common/testing/smoke_run.h"

#include <QProcess>
#include <QTemporaryDir>

SmokeRun runSmoke(const QString& exe, const QStringList& args, const QProcessEnvironment& extra) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    // Comes last so that the caller's values win over those above.
    env.insert(extra);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(exe, args);
    SmokeRun run;
    // A failed start or a timeout returns the defaults: not finished, code -1.
    if (!p.waitForFinished(60000))
        return run;
    run.finished = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}
