#include "ui/veramo_form.h"

#include "files/stock/stock_file.h"
#include "files/stock/stock_location.h"
#include "model/track_list_compute.h"
#include "texts/own_texts.h"
#include "ui/stock_forms.h"

#include <QListWidget>

bool TVeramoForm::WriteStockFile() {
    // The counts read before a bad line are kept, but writing them would
    // lose the rest of the file: only the user may decide that.
    if (Document.StockUnread && !(dialogs.askOverwriteStock && dialogs.askOverwriteStock()))
        return false;
    const QString error = SaveStock(StockWritePath(Folders), Document.StockList, Document.Language);
    if (!error.isEmpty()) {
        reportError(error);
        return false;
    }
    Document.StockUnread = false;
    return true;
}

void TVeramoForm::buildStockCommands() {
    Form1 = new TForm1(this);
    Form3 = new TForm3(this);
    Form8 = new TForm8(this);
}

void TVeramoForm::TracksList1Click() {
    TTrackList RequiredList;
    Compute(RequiredList, Document.Circuit);
    Form3->applyTexts(Document.Language);
    Form3->ListBox1->clear();
    Form3->ListBox1->addItems(TrackListLines(RequiredList, Document.StockList, Document.Language));
    dialogs.execDialog(*Form3);
}

void TVeramoForm::Stock1Click() {
    Form1->applyTexts(Document.Language);
    Form1->FormShow(Document.StockList);
    for (;;) {
        if (dialogs.execDialog(*Form1) != 1)
            return;
        // Every field is checked before any count is stored.
        if (Form1->Button4Click(Document.StockList))
            break;
        ShowOwnText(OwnText::SettingsFieldInvalid);
    }
    WriteStockFile();
    FormActualize();
}

void TVeramoForm::StockControl1Click() {
    // Filled before it is shown, so that it is centred at its full size.
    Form8->RefreshStockControl(Document.Circuit, Document.StockList, Document.Language);
    Form8->show();
}

void TVeramoForm::ToolButton51Click() {
    StockControl1Click();
}

void TVeramoForm::refreshStockControl() {
    if (Form8 && Form8->isVisible())
        Form8->RefreshStockControl(Document.Circuit, Document.StockList, Document.Language);
}
