/*
 * Shows a radio group whose choices are rebuilt from a list of text slots, with OK ending in 1 and
 * Cancel in 2. applyTexts covers the fixed captions, whereas the choices get their language in
 * setItems.
 */
#include "ui/convert_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "texts/text_table.h"
#include "ui/default_button.h"

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form12"));
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_items = new QVBoxLayout(RadioGroup1);
    m_group = new QButtonGroup(this);
    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    KeepDefaultButton(Button1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
}

void TForm12::applyTexts(int language) {
    setWindowTitle(Text(language, 153));
    RadioGroup1->setTitle(Text(language, 154));
    Button1->setText(Text(language, 123));
    Button2->setText(Text(language, 72));
}

void TForm12::setItems(const std::vector<int>& textSlots, int language) {
    // buttons() returns a list of its own, so removing from the group while looping is fine.
    // Deleting a radio button also takes it out of the layout.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    int id = 0;
    // Ids count from 0 in list order, so itemIndex() is also the position in textSlots.
    for (int slot : textSlots) {
        auto* radio = new QRadioButton(Text(language, slot), RadioGroup1);
        m_group->addButton(radio, id++);
        m_items->addWidget(radio);
    }
    setItemIndex(0);
}

int TForm12::itemIndex() const {
    // Gives -1 when nothing is checked, as with an empty list.
    return m_group->checkedId();
}

void TForm12::setItemIndex(int index) {
    // An index without a button leaves the choice as it was.
    if (QAbstractButton* b = m_group->button(index))
        b->setChecked(true);
}
