#include "ui/start_up.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "files/stock/stock_file.h"
#include "files/stock/stock_location.h"
#include "texts/text_table.h"
#include "ui/apply_texts.h"
#include "ui/info_form.h"
#include "ui/veramo_form.h"

TVeramoForm* StartVeramo(bool modalWindows) {
    QApplication::setApplicationName(QStringLiteral("Veramo"));

    auto* form = new TVeramoForm;
    form->setAttribute(Qt::WA_DeleteOnClose);

    PlannerDocument& doc = form->Document;
    const QString stockError = LoadStock(StockReadPath(form->Folders), doc.StockList, doc.Language);
    doc.StockUnread = !stockError.isEmpty();
    // An automated run asks nothing and leaves such a stock file as it is.
    if (!modalWindows)
        form->dialogs.askOverwriteStock = [] { return false; };

    ApplyTexts(doc.Language);
    form->ApplyWindowTexts();
    doc.Circuit.CircuitName = Text(doc.Language, 73);

    form->showMaximized();
    form->FormActualize();

    if (!stockError.isEmpty() && !modalWindows)
        std::fprintf(stderr, "%s\n", stockError.toLocal8Bit().constData());
    if (modalWindows) {
        // Once the main window is up: a stock file problem, then the About box.
        QTimer::singleShot(0, form, [form, stockError] {
            if (!stockError.isEmpty())
                form->Form7->ShowText(stockError);
            form->HelpAbout1Execute();
        });
    }
    return form;
}
