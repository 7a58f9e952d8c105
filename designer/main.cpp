#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>

#include "common/smoke.h"
#include "model/app/a_appl.h"
#include "model/app/start_up.h"
#include "ui/main_form.h"
#include "ui/program_dir.h"
#include "ui/splash_form.h"

namespace {

constexpr qint64 kSplashMs = 1500;

// An exception that escapes an event handler is shown and ends the program,
// instead of tearing down the event loop from inside.
class PlandorApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("Unexpected error");
        }
        return false;
    }

    static void report(const QString& text) {
        QMessageBox::critical(nullptr, "Plandor 2000", text);
        QCoreApplication::exit(1); // a failure, not a normal end
    }
};

int run(QApplication& app) {
    // The smoke test starts the program, reads the caption and lets it quit;
    // nothing modal may wait for a person then.
    const bool smoke = isSmokeRun();
    TSplashForm splash;
    // The application object outlives the window, which saves from it on closing.
    const auto owned = std::make_unique<A_APPL>(plandorFolder().dir());
    A_APPL& appl = *owned;
    QElapsedTimer splashClock;
    splashClock.start();
    if (PrepareStartUp(appl, CommandTail(app.arguments().mid(1))) && !smoke)
        splash.ShowAndPaint();
    app.setApplicationName("plandor2000");

    MainDialogs dialogs = MainDialogs::Interactive();
    if (smoke) {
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
        if (wizard && !smoke)
            QTimer::singleShot(0, &form, [&] { form.NewMenuClick(); });
    };
    const qint64 remaining = splash.isVisible() ? kSplashMs - splashClock.elapsed() : 0;
    if (remaining > 0)
        QTimer::singleShot(int(remaining), &form, showMain);
    else
        showMain();
    quitWithCaptionWhenSmokeRun([&] { return form.windowTitle(); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    PlandorApplication app(argc, argv);
    try {
        return run(app);
    } catch (const std::exception& e) {
        PlandorApplication::report(e.what());
    } catch (...) {
        PlandorApplication::report("Unexpected error");
    }
    return 1;
}
