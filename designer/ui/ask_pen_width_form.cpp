/*
 * Asks for a pen width in a small dialog. OK accepts whatever was typed, up to four characters,
 * without converting or checking it, so a reader of PenWidth must expect an empty or non-numeric
 * text. Each show centres the dialog and then calls FormShow.
 */
#include "ui/ask_pen_width_form.h"

#include "ui/screen_centre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TAskPenWidthForm::TAskPenWidthForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AskPenWidthForm");
    setWindowTitle("Pen Width");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel("Width:"));
    PenWidth = new QLineEdit;
    PenWidth->setObjectName("PenWidth");
    PenWidth->setMaxLength(4);
    PenWidth->setFixedWidth(60);
    layout->addWidget(PenWidth);
    OKButton = new QPushButton("OK");
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKButton);
}

void TAskPenWidthForm::FormShow() {
    // Without this a dialog shown again would keep the focus where it was last left.
    PenWidth->setFocus();
}

void TAskPenWidthForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}
