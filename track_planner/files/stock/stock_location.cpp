#include "files/stock/stock_location.h"

const ProgramFolder& veramoFolder() {
    static const ProgramFolder folder("veramo", "VERAMO_DIR");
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
