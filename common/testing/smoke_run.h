#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct SmokeRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts a smoke build of a program offscreen (it prints its caption and quits)
// with a fresh home, config and data folder, plus the given variables.
SmokeRun runSmoke(const QString& exe, const QStringList& args = {},
                  const QProcessEnvironment& extra = {});
