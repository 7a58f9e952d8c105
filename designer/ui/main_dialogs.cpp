#include "ui/main_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace {

QString runFileDialog(QWidget* owner, const QString& title, const QString& dir,
                      const QString& filter, const QString& suffix, bool save) {
    QFileDialog dialog(owner, title, dir, filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

MainDialogs MainDialogs::Interactive() {
    MainDialogs d;
    d.AskSure = [](QWidget* owner, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, "Sure?", text, QMessageBox::Yes | QMessageBox::No,
                        owner);
        return box.exec() == QMessageBox::Yes;
    };
    d.ShowError = [](QWidget* owner, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, "Error", text, QMessageBox::Ok, owner);
        box.exec();
    };
    d.ShowMessage = [](QWidget* owner, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, "Plandor 2000", text, QMessageBox::Ok, owner);
        box.exec();
    };
    d.OpenFile = [](QWidget* owner, const QString& title, const QString& dir, const QString& filter,
                    const QString& suffix) {
        return runFileDialog(owner, title, dir, filter, suffix, false);
    };
    d.SaveFile = [](QWidget* owner, const QString& title, const QString& dir, const QString& filter,
                    const QString& suffix) {
        return runFileDialog(owner, title, dir, filter, suffix, true);
    };
    d.Print = [](QWidget* owner, QPrinter& printer) {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    d.PageSetup = [](QWidget* owner, QPrinter& printer) {
        QPageSetupDialog dialog(&printer, owner);
        dialog.exec();
    };
    d.Exec = [](QDialog& dialog) { return dialog.exec(); };
    d.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return d;
}
