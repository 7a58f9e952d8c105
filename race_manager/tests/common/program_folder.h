#pragma once

#include <QTemporaryDir>

// A program folder and settings file of the test's own, on the simulated
// track, for tests that create the program's windows.
struct ProgramFolder {
    ProgramFolder() {
        qputenv("XLQ_SETTINGS", dir.filePath("XLQ.ini").toUtf8());
        qputenv("XLQ_DIR", dir.path().toUtf8());
        qputenv("XLQ_PORT", "sim");
    }
    ~ProgramFolder() {
        qunsetenv("XLQ_SETTINGS");
        qunsetenv("XLQ_DIR");
        qunsetenv("XLQ_PORT");
    }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString path() const { return dir.path(); }
    bool isValid() const { return dir.isValid(); }

    QTemporaryDir dir;
};
