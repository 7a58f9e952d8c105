#include "ui/main/xlq_start.h"

#include "ui/main/frm_main.h"
#include "ui/main/xlq_windows.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

QStringList XlqArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int RunXlq(QApplication& app, const QStringList& arguments, const XlqStart& start) {
    auto windows = createXlqWindows(arguments, nullptr, start.prompts);
    TFrmMain* form = windows->main;
    if (!form->portOpened()) {
        // Which port access failed, why, and the way back to the simulated
        // track. The box has no parent: the main window never shows.
        const QString details = form->portFailureDetails();
        std::fprintf(stderr, "xlq2001: %s\n", details.toUtf8().constData());
        if (!start.quiet)
            windows->prompts.error(nullptr, "Error, opening DLL\n\n" + details);
        return 1;
    }
    form->setQuietStart(start.quiet);
    form->show();
    if (start.shown)
        QTimer::singleShot(0, form, [form, shown = start.shown] { shown(*form); });
    return app.exec();
}
