#include "ui/plandor_start.h"

#include "model/app/a_appl.h"
#include "model/app/start_up.h"
#include "ui/main_form.h"
#include "ui/program_dir.h"
#include "ui/splash_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
constexpr qint64 kSplashMs = 1500;
} // namespace

int RunPlandor(QApplication& app, const PlandorStart& start) {
    // A quiet start (an automated run) has nothing modal wait for a person.
    const bool quiet = start.quiet;
    TSplashForm splash;
    // The application object outlives the window, which saves from it on closing.
    const auto owned = std::make_unique<A_APPL>(plandorFolders().dir());
    A_APPL& appl = *owned;
    QElapsedTimer splashClock;
    splashClock.start();
    if (PrepareStartUp(appl, CommandTail(app.arguments().mid(1))) && !quiet)
        splash.ShowAndPaint();
    app.setApplicationName("plandor2000");

    MainDialogs dialogs = MainDialogs::Interactive();
    if (quiet) {
        dialogs.ShowError = [](QWidget*, const QString& text) {
            std::fprintf(stderr, "Error: %s\n", text.toUtf8().constData());
        };
        dialogs.AskSure = [](QWidget*, const QString&) { return true; };
    }
    // An error at start-up must not hide behind the splash.
    dialogs.ShowError = [&splash, show = dialogs.ShowError](QWidget* owner, const QString& text) {
        splash.hide();
        show(owner, text);
    };
    TMainForm form(appl, dialogs);
    if (!form.FormCreate())
        return 1;

    // The splash stays long enough to be read, then gives way to the main
    // window and, on a start without a design, the new design wizard.
    const bool wizard = form.StartsWithWizard();
    auto showMain = [&] {
        form.show();
        splash.hide();
        splash.close();
        if (wizard && !quiet)
            QTimer::singleShot(0, &form, [&] { form.NewMenuClick(); });
    };
    const qint64 remaining = splash.isVisible() ? kSplashMs - splashClock.elapsed() : 0;
    if (remaining > 0)
        QTimer::singleShot(int(remaining), &form, showMain);
    else
        showMain();
    if (start.shown)
        QTimer::singleShot(0, &form, [&form, shown = start.shown] { shown(form); });
    return app.exec();
}
