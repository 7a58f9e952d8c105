/*
 * Asks for a text and a size and closes as accepted only if LineTextRefusal has nothing against
 * the text. OK leads to the overridden accept, which either reports the refusal and returns or
 * goes on to QDialog::accept. Size is not checked here, so its reader must expect any text.
 */
#include "ui/ask_text_form.h"

#include "model/library/field_input.h"
#include "ui/screen_centre.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

TAskTextForm::TAskTextForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AskTextForm");
    setWindowTitle("Freehand Text");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QFormLayout(this);
    Text = new QLineEdit;
    Text->setObjectName("Text");
    Text->setMaxLength(128);
    Text->setMinimumWidth(280);
    Size = new QLineEdit("8");
    Size->setObjectName("Size");
    layout->addRow("Text:", Text);
    layout->addRow("Size:", Size);
    OKButtonn = new QPushButton("OK");
    OKButtonn->setObjectName("OKButtonn");
    OKButtonn->setDefault(true);
    connect(OKButtonn, &QPushButton::clicked, this, &TAskTextForm::accept);
    layout->addRow(OKButtonn);
    // The box blocks until it is answered, which is why it sits behind a function that can be
    // exchanged.
    ShowRefusal = [](QWidget* owner, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, "Error", text, QMessageBox::Ok, owner);
        box.exec();
    };
}

void TAskTextForm::FormShow() {
    Text->setFocus();
}

void TAskTextForm::accept() {
    const QString refusal = LineTextRefusal(Text->text());
    if (!refusal.isEmpty()) {
        // Without a handler the text is still refused, only silently.
        if (ShowRefusal)
            ShowRefusal(this, refusal);
        return;
    }
    QDialog::accept();
}

void TAskTextForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}
