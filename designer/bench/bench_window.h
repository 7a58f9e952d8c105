#pragma once

#include "model/app/a_appl.h"
#include "model/app/start_up.h"
#include "model/edit/edit_controller.h"
#include "ui/canvas_panel.h"
#include "ui/main_form.h"
#include "ui/program_dir.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <memory>

// The designer's main window made as the program makes it on a quiet start
// (the library read from the program folder, the part editor filled, the
// window shown; no wizard), its design canvas sized as asked. Errors are
// written to the error output instead of asked about.
class BenchWindow {
public:
    BenchWindow(int width, int height) : m_app(std::make_unique<A_APPL>(plandorFolders().dir())) {
        (void)PrepareStartUp(*m_app, QString());
        m_form = std::make_unique<TMainForm>(*m_app, quietDialogs());
        if (!m_form->FormCreate()) {
            m_error = "the designer did not start (no library in " + plandorFolders().dir() + ")";
            return;
        }
        m_form->show();
        sizeCanvas(width, height);
    }

    // Empty when the window stands as asked.
    const QString& error() const { return m_error; }
    A_APPL& app() { return *m_app; }
    TMainForm& form() { return *m_form; }
    TCanvas& canvas() { return m_form->TrackCanvas->Canvas; }
    EditController& edit() { return *m_form->Edit; }

private:
    static MainDialogs quietDialogs() {
        MainDialogs dialogs = MainDialogs::Interactive();
        dialogs.ShowError = [](QWidget*, const QString& text) {
            std::fprintf(stderr, "Error: %s\n", text.toUtf8().constData());
        };
        dialogs.AskSure = [](QWidget*, const QString&) { return true; };
        return dialogs;
    }

    // The window grows by what the design canvas lacks, until the layout
    // gives the canvas its size.
    void sizeCanvas(int width, int height) {
        const QWidget& shown = *m_form->TrackCanvas;
        for (int attempt = 0; attempt < 4; ++attempt) {
            QCoreApplication::processEvents();
            if (shown.width() == width && shown.height() == height)
                return;
            m_form->resize(m_form->width() + width - shown.width(),
                           m_form->height() + height - shown.height());
        }
        m_error = QString("the design canvas is %1 x %2, not %3 x %4")
                      .arg(shown.width())
                      .arg(shown.height())
                      .arg(width)
                      .arg(height);
    }

    // The application object outlives the window, as in the program.
    std::unique_ptr<A_APPL> m_app;
    std::unique_ptr<TMainForm> m_form;
    QString m_error;
};
