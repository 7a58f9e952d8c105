#pragma once

#include "ui/dialogs/dialog_prompts.h"

#include <QStringList>

#include <memory>

// Boxes that answer at once: every message, notice, warning and error text
// goes to `shown` in order, questions are answered No, file choosers are
// cancelled. The list is shared, so it outlives the windows that ask.
inline DialogPrompts recordedPrompts(const std::shared_ptr<QStringList>& shown) {
    DialogPrompts p;
    p.information = [shown](QWidget*, const QString& text) { *shown << text; };
    p.notice = [shown](QWidget*, const QString&, const QString& text) { *shown << text; };
    p.warning = p.notice;
    p.error = p.information;
    p.confirm = [shown](QWidget*, const QString& text) {
        *shown << text;
        return false;
    };
    p.openFileName = [](QWidget*, const FileChoice&) { return QString(); };
    p.saveFileName = p.openFileName;
    p.beep = [] {};
    return p;
}
