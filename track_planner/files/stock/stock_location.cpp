/*
 * Both paths are built from one file name, so reading and writing agree on it.
 */
#include "files/stock/stock_location.h"

QString StockFileName() {
    return QStringLiteral("Veramo Stock.VMs");
}

QString StockReadPath(const ProgramFolders& folders) {
    return folders.readPath(StockFileName());
}

QString StockWritePath(const ProgramFolders& folders) {
    return folders.writePath(StockFileName());
}
