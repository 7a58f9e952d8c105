#include "files/stock/stock_location.h"

const ProgramFolders& veramoFolder() {
    static const ProgramFolders folder("veramo", "VERAMO_DIR");
    return folder;
}

QString StockFileName() {
    return QStringLiteral("Veramo Stock.VMs");
}

QString StockReadPath() {
    return veramoFolder().readPath(StockFileName());
}

QString StockWritePath() {
    return veramoFolder().writePath(StockFileName());
}
