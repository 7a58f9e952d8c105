/*
 * Asks for one line of text and closes as accepted only if it is not empty. The caller sets or
 * clears Desc before running the dialog and reads it afterwards.
 */
#include "ui/dialogs/frm_edit_driver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmEditDriver::TFrmEditDriver(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Add/Edit driver");
    Label1 = new QLabel("Description :", this);
    Desc = new QLineEdit(this);
    Desc->setMinimumWidth(220);
    cmdOK = new QPushButton("&OK", this);
    // Enter in the text field presses OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Desc, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &TFrmEditDriver::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmEditDriver::cmdOKClick() {
    // With nothing typed the click does nothing and the dialog stays open.
    if (!Desc->text().isEmpty())
        accept();
}

void TFrmEditDriver::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog can be shown repeatedly, so the focus is put back into the field each time.
    Desc->setFocus();
}
