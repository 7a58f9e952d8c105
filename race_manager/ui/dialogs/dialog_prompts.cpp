/*
 * Fills a DialogPrompts with callbacks that open real Qt message boxes and file choosers. Windows
 * call the callbacks instead of Qt, so their answers can be scripted. Both file choosers share
 * runFileDialog and differ only in the accept mode.
 */
#include "ui/dialogs/dialog_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// Runs modally and returns the first selected path, or an empty string when the user cancels.
QString runFileDialog(QWidget* parent, const FileChoice& choice, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, choice.title, choice.folder, choice.filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    // Opening accepts only a file that exists; saving must also take a new name, so it keeps the
    // default mode.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (!choice.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

DialogPrompts interactiveDialogPrompts() {
    DialogPrompts p;
    p.information = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, "Information", text);
    };
    p.notice = [](QWidget* parent, const QString& caption, const QString& text) {
        QMessageBox::information(parent, caption, text);
    };
    p.warning = [](QWidget* parent, const QString& caption, const QString& text) {
        QMessageBox::warning(parent, caption, text);
    };
    p.confirm = [](QWidget* parent, const QString& text) {
        // Only Yes counts as true, so closing the box by other means gives false.
        return QMessageBox::question(parent, "Confirm", text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    p.error = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, "Error", text);
    };
    p.openFileName = [](QWidget* parent, const FileChoice& choice) {
        return runFileDialog(parent, choice, QFileDialog::AcceptOpen);
    };
    p.saveFileName = [](QWidget* parent, const FileChoice& choice) {
        return runFileDialog(parent, choice, QFileDialog::AcceptSave);
    };
    p.beep = [] { QApplication::beep(); };
    return p;
}
