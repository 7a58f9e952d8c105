/*
 * Builds the modal dialog that picks one of two things to print. The radio buttons carry the
 * values of Choice as their ids, and choice() turns the checked id back into one. OK and Cancel
 * end the dialog, while the setup button runs the supplied function and leaves it open.
 */
#include "ui/print_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/default_button.h"

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm10"));
    setModal(true);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_items = new QButtonGroup(RadioGroup1);
    auto* items = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(RadioGroup1);
        // The id is the Choice value, so the radios must be created in the order of that enum.
        m_items->addButton(radio, i);
        items->addWidget(radio);
    }
    // Gives the group a checked button from the start.
    m_items->button(Drawing)->setChecked(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Button3 = new QPushButton(GroupBox1);
    Button3->setObjectName(QStringLiteral("Button3"));
    (new QVBoxLayout(GroupBox1))->addWidget(Button3);
    connect(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);

    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Cancel is the default: Enter alone prints nothing.
    KeepDefaultButton(Button1);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
}

TForm10::Choice TForm10::choice() const {
    // Any other id, including the -1 of a group with nothing checked, counts as Drawing.
    return m_items->checkedId() == TrackList ? TrackList : Drawing;
}

void TForm10::Button3Click() {
    // Calling an empty std::function would throw, so the button does nothing until one is
    // supplied.
    if (runPrinterSetup)
        runPrinterSetup();
}
