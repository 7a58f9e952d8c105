#include "files/stock/stock_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString overrideFolder() {
    return qEnvironmentVariable("VERAMO_DIR");
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/veramo");
}

QString inFolder(const QString& folder) {
    return QDir(folder).filePath(StockFileName());
}

bool folderWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString StockFileName() {
    return QStringLiteral("Veramo Stock.VMs");
}

QString StockReadPath() {
    if (!overrideFolder().isEmpty())
        return inFolder(overrideFolder());
    const QString user = inFolder(userDataFolder());
    if (QFileInfo::exists(user))
        return user;
    return inFolder(programFolder());
}

QString StockWritePath() {
    if (!overrideFolder().isEmpty())
        return inFolder(overrideFolder());
    const QString user = inFolder(userDataFolder());
    // Once the stock lives in the user's folder it stays there, so the file
    // read at start and the one written at exit are the same.
    if (!QFileInfo::exists(user) && folderWritable(programFolder()))
        return inFolder(programFolder());
    QDir().mkpath(userDataFolder());
    return user;
}
