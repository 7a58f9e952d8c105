/*
 * Asks for a brand code in a small dialog whose OK button follows the text: typing raises the text
 * to upper case, each change of the text tests again whether OK is allowed, and every showing
 * starts from an empty field with the focus in it.
 */
#include "ui/define_new_brand.h"

#include "ui/screen_centre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDefineNewBrand::TDefineNewBrand(QWidget* parent) : QDialog(parent) {
    setObjectName("DefineNewBrand");
    setWindowTitle("Ask Brand Code");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Brand code:");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    Code = new QLineEdit;
    Code->setObjectName("Code");
    Code->setMaxLength(16);
    // Upper case as typed, keeping the cursor where it was.
    connect(Code, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int cursor = Code->cursorPosition();
        // setText emits textChanged but not textEdited, so this does not run itself again. Upper
        // casing can lengthen a text (ß becomes SS), hence the cut to the limit.
        Code->setText(upper.left(Code->maxLength()));
        Code->setCursorPosition(cursor);
    });
    layout->addWidget(Code);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton("OK");
    OkButton->setObjectName("OkButton");
    Button2 = new QPushButton("Cancel");
    Button2->setObjectName("Button2");
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // A brand needs a code: OK waits for one.
    connect(Code, &QLineEdit::textChanged, this,
            [this](const QString& text) { OkButton->setEnabled(!text.trimmed().isEmpty()); });
    // textChanged has not fired yet, so the empty start is set by hand.
    OkButton->setEnabled(false);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(OkButton);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
}

void TDefineNewBrand::FormShow() {
    Code->clear();
    OkButton->setDefault(true);
    Code->setFocus();
}

void TDefineNewBrand::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}
