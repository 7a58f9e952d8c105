#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

// Every modal question, dialog and outside call of the main window, so that
// tests can answer them. The defaults show the real dialogs.
struct MainDialogs {
    // "Sure?" with Yes and No; true for Yes.
    std::function<bool(QWidget* owner, const QString& text)> AskSure;
    // "Error" with OK.
    std::function<void(QWidget* owner, const QString& text)> ShowError;
    // A plain message with the program's title as caption and OK.
    std::function<void(QWidget* owner, const QString& text)> ShowMessage;
    // File dialogs; an empty result means cancelled.
    std::function<QString(QWidget* owner, const QString& title, const QString& dir,
                          const QString& filter, const QString& suffix)>
        OpenFile;
    std::function<QString(QWidget* owner, const QString& title, const QString& dir,
                          const QString& filter, const QString& suffix)>
        SaveFile;
    // The print dialog; true when confirmed.
    std::function<bool(QWidget* owner, QPrinter& printer)> Print;
    std::function<void(QWidget* owner, QPrinter& printer)> PageSetup;
    // Runs a modal form; returns its result (1 OK).
    std::function<int(QDialog& dialog)> Exec;
    // Hands a document or link to the desktop; false when no program could
    // be started for it.
    std::function<bool(const QUrl& url)> OpenUrl;

    static MainDialogs Interactive();
};
