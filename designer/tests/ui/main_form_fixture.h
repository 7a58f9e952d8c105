/*
 * Gives the window tests a common run of the program: SetUp lays out the folders and points the
 * environment at them, a test may write settings, and create() builds the application and then the
 * form. The form receives callbacks instead of real dialogs; they record what the user would have
 * been told and return the values in the fixture's fields. Since the environment is read while
 * starting, files, settings and variables must be in place before create().
 */
#pragma once

#include "model/app/a_appl.h"
#include "model/app/settings_store.h"
#include "model/app/start_up.h"
#include "ui/canvas_panel.h"
#include "ui/main_form.h"
#include "ui/program_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

// A main window over a temporary program folder (the test library) and a
// temporary settings folder, with every dialog answered by the test.
class MainFormTest : public ::testing::Test {
protected:
    // The two variables apply to the whole process, which is why TearDown removes them again.
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(configDir.isValid());
        for (const char* name : {"Plandor.df3", "Stock.df3", "design.tr3", "old.tr2",
                                 "unknown_brand.tr3", "unknown.tr2"})
            QFile::copy(fixture(name), file(name));
        qputenv("PLANDOR_DIR", programDir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    }
    void TearDown() override {
        // The form goes first: it works on *app and writes the settings while it is destroyed, so
        // the application and the settings folder must still be there.
        form.reset();
        app.reset();
        qunsetenv("PLANDOR_DIR");
        qunsetenv("XDG_CONFIG_HOME");
    }

    static QString fixture(const QString& name) { return QString(FIXTURES_DIR) + "/views/" + name; }
    QString file(const QString& name) const { return programDir.path() + "/" + name; }
    QString settingsFile() const { return plandorSettingsFile(); }

    void writeSettings(const QStringList& lines) {
        SettingsStore store(settingsFile());
        // Each line is split at its first equals sign. "Brand=OTH" gives the key Brand and the
        // value OTH, and a path that holds further equals signs stays whole.
        for (const QString& line : lines) {
            const QString key = line.section('=', 0, 0);
            store.writeString(key, line.section('=', 1));
        }
        // An empty string from sync() means that the settings were written.
        EXPECT_EQ(store.sync(), "");
    }
    QString setting(const QString& key) {
        // Reads through a new QSettings object; a missing key gives an empty string, the same as
        // an empty value.
        QSettings s(settingsFile(), QSettings::IniFormat);
        return s.value("Plandor 2000/" + key).toString();
    }

    // What the main routine does before and while creating the window.
    bool create(const QString& commandTail = QString()) {
        // Replacing app destroys the old one, so a test that calls create() a second time has to
        // reset the form before.
        app = std::make_unique<A_APPL>(plandorFolders().dir());
        (void)PrepareStartUp(*app, commandTail); // whether a splash shows
        form = std::make_unique<TMainForm>(*app, dialogs());
        form->resize(900, 600);
        form->show();
        return form->FormCreate();
    }

    // The window at the size the program opens with, laid out.
    void showAtDefaultSize() {
        form->resize(1024, 720);
        // Handles the pending events, so that widget sizes are final when the test reads them.
        QCoreApplication::processEvents();
    }

    // The callbacks capture the fixture and read its fields when they are called, so a test can
    // change an answer between two commands.
    MainDialogs dialogs() {
        MainDialogs d;
        d.AskSure = [this](QWidget*, const QString& text) {
            questions << text;
            return answer;
        };
        d.ShowError = [this](QWidget*, const QString& text) { errors << text; };
        d.ShowMessage = [this](QWidget*, const QString& text) { messages << text; };
        d.OpenFile = [this](QWidget*, const QString& title, const QString& dir, const QString&,
                            const QString&) {
            dialogTitles << title;
            dialogDirs << dir;
            return chosenFile;
        };
        d.SaveFile = [this](QWidget*, const QString& title, const QString& dir, const QString&,
                            const QString&) {
            dialogTitles << title;
            dialogDirs << dir;
            return chosenFile;
        };
        d.Print = [this](QWidget*, QPrinter&) { return printConfirmed; };
        d.PageSetup = [](QWidget*, QPrinter&) {};
        d.Exec = [this](QDialog& dialog) {
            // The test fills in the dialog here, before the result is returned. The dialog is not
            // run, so nothing waits for a user, and an unset onExec must be skipped because
            // calling it would throw.
            if (onExec)
                onExec(dialog);
            return execResult;
        };
        d.OpenUrl = [this](const QUrl& url) {
            urls << url;
            return browserStarts;
        };
        return d;
    }

    C_PLANDOR& view() { return app->DesignView; }

    // One wheel turn (120 a notch) sent to the shown main window at a point
    // of the design canvas, so that Qt hands it to the widget under it.
    void wheelOverDesign(QPoint at, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier,
                         bool across = false) {
        const QPointF inWindow = form->TrackCanvas->mapTo(form.get(), at);
        // A sideways wheel reports its turn in x, an ordinary one in y.
        const QPoint angle = across ? QPoint(delta, 0) : QPoint(0, delta);
        QWheelEvent e(inWindow, form->mapToGlobal(inWindow), QPoint(), angle, Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(form->windowHandle(), &e);
    }
    T_DESIGN& design() { return app->DesignView.Design; }

    QTemporaryDir programDir;
    QTemporaryDir configDir;
    std::unique_ptr<A_APPL> app;
    // Declared after app, so that it is also destroyed before it.
    std::unique_ptr<TMainForm> form;
    QStringList questions;
    QStringList errors;
    QStringList messages;
    QStringList dialogTitles;
    QStringList dialogDirs;
    QList<QUrl> urls;
    bool answer = true;
    // Left empty, it stands for a file dialog that was cancelled.
    QString chosenFile;
    bool printConfirmed = true;
    bool browserStarts = true;
    // The value of QDialog::Accepted; 0 means the dialog was closed without OK.
    int execResult = 1;
    std::function<void(QDialog&)> onExec;
};
