// The program as the start-up smoke tests run it: the product's start-up
// without modal windows, printing the main window's caption once it shows,
// then quitting.
#include "common/testing/smoke.h"
#include "ui/start_up.h"
#include "ui/veramo_form.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPointer<TVeramoForm> form = StartVeramo(false);
    quitWithCaption([&form] { return form->windowTitle(); });
    const int result = app.exec();
    delete form;
    return result;
}
