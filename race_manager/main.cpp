#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "common/smoke.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool smoke = isSmokeRun();
    // QApplication has taken its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    auto windows = createXlqWindows(arguments);
    TFrmMain* form = windows->main;
    if (!form->portOpened()) {
        const QString details = form->portFailureDetails();
        std::fprintf(stderr, "xlq2001: %s\n", details.toUtf8().constData());
        if (!smoke) {
            QMessageBox box(QMessageBox::Critical, "Error", "Error, opening DLL");
            // Which port access failed, why, and the way back to the
            // simulated track.
            box.setInformativeText(details);
            box.exec();
        }
        return 1;
    }
    // The smoke test starts the program, reads the caption and lets it quit;
    // the start-up dialogs must not wait for an answer then.
    form->setQuietStart(smoke);
    form->show();
    quitWithCaptionWhenSmokeRun([form] { return form->windowTitle(); });
    return app.exec();
}
