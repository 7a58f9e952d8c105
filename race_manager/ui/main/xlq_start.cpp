#include "ui/main/xlq_start.h"

#include "ui/main/frm_main.h"
#include "ui/main/xlq_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

QStringList XlqArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int RunXlq(QApplication& app, const QStringList& arguments, const XlqStart& start) {
    auto windows = createXlqWindows(arguments);
    TFrmMain* form = windows->main;
    if (!form->portOpened()) {
        const QString details = form->portFailureDetails();
        std::fprintf(stderr, "xlq2001: %s\n", details.toUtf8().constData());
        if (!start.quiet) {
            QMessageBox box(QMessageBox::Critical, "Error", "Error, opening DLL");
            // Which port access failed, why, and the way back to the
            // simulated track.
            box.setInformativeText(details);
            box.exec();
        }
        return 1;
    }
    form->setQuietStart(start.quiet);
    form->show();
    if (start.shown)
        QTimer::singleShot(0, form, [form, shown = start.shown] { shown(*form); });
    return app.exec();
}
