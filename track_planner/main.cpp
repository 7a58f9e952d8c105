#include "ui/start_up.h"
#include "ui/veramo_form.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPointer<TVeramoForm> form = StartVeramo(true);
    const int result = app.exec();
    delete form; // still there when the loop was left without closing it
    return result;
}
