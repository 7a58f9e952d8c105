#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <exception>

#include "model/app/a_appl.h"
#include "ui/main_form.h"
#include "ui/splash_form.h"

namespace {

// The whole command tail is the path of a design: the arguments joined by
// single blanks, quotes kept.
QString commandTail(int argc, char** argv) {
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        parts << QString::fromLocal8Bit(argv[i]);
    return parts.join(' ');
}

int run(QApplication& app, int argc, char** argv) {
    // The smoke test starts the program, reads the caption and lets it quit;
    // nothing modal may wait for a person then.
    const bool smoke = qEnvironmentVariableIsSet("SLOTSUITE_SMOKE");
    TSplashForm splash;
    A_APPL& appl = Appl();
    const QString tail = commandTail(argc, argv);
    if (tail.isEmpty()) {
        appl.DesignView.Design.FileName = "untitled.tr3";
        if (!smoke)
            splash.ShowAndPaint();
    } else {
        appl.DesignView.Design.FileName = tail;
    }
    appl.CurrentTab = 1;
    appl.CurrentPanel = &appl.DesignView;
    appl.DesignView.Shapes = &appl.DesignView.Sketch;
    app.setApplicationName("plandor2000");

    MainDialogs dialogs = MainDialogs::Interactive();
    if (smoke) {
        dialogs.ShowError = [](QWidget*, const QString& text) {
            std::fprintf(stderr, "Error: %s\n", text.toUtf8().constData());
        };
        dialogs.AskSure = [](QWidget*, const QString&) { return true; };
    }
    TMainForm form(appl, dialogs);
    if (!form.FormCreate())
        return 1;
    splash.hide();
    splash.close();
    form.show();
    if (smoke) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("caption: %s\n", form.windowTitle().toUtf8().constData());
            std::fflush(stdout);
            app.quit();
        });
    } else if (appl.WizardStartup && appl.DesignView.Design.FileName == "untitled.tr3") {
        QTimer::singleShot(0, &form, [&] { form.NewMenuClick(); });
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        return run(app, argc, argv);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Plandor 2000", e.what());
    } catch (...) {
        QMessageBox::critical(nullptr, "Plandor 2000", "Unexpected error");
    }
    return 0;
}
