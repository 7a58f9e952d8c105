#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a file chooser is asked for: filter, default extension and folder.
struct FileChoice {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString folder;
    bool confirmOverwrite = true;
};

// The modal questions, messages and file choosers of the race windows. The
// program passes the real boxes to every window that asks; tests pass
// scripted answers.
struct DialogPrompts {
    std::function<void(QWidget*, const QString&)> information; // OK only
    // OK only, under a caption that names what the text is about.
    std::function<void(QWidget*, const QString& caption, const QString&)> notice;
    // The same with a warning sign: something will not work (a sound).
    std::function<void(QWidget*, const QString& caption, const QString&)> warning;
    std::function<bool(QWidget*, const QString&)> confirm;            // Yes = true, No = false
    std::function<void(QWidget*, const QString&)> error;              // a failed command
    std::function<QString(QWidget*, const FileChoice&)> openFileName; // empty = cancelled
    std::function<QString(QWidget*, const FileChoice&)> saveFileName; // empty = cancelled
    std::function<void()> beep;
};

// The real boxes.
DialogPrompts interactiveDialogPrompts();
