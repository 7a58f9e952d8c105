#include "ui/veramo_form.h"

#include "files/stock/stock_file.h"
#include "files/stock/stock_location.h"

bool TVeramoForm::WriteStockFile() {
    // The counts read before a bad line are kept, but writing them would
    // lose the rest of the file: only the user may decide that.
    if (Document.StockUnread && !(dialogs.askOverwriteStock && dialogs.askOverwriteStock()))
        return false;
    const QString error = SaveStock(StockWritePath(), Document.StockList, Document.Language);
    if (!error.isEmpty()) {
        reportError(error);
        return false;
    }
    Document.StockUnread = false;
    return true;
}
