#pragma once

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

// The label of the form row that holds the field (alone or in a row of its
// own); "?" when there is none.
inline QString formRowLabel(QWidget* field) {
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    for (int row = 0; form && row < form->rowCount(); ++row) {
        QLayoutItem* f = form->itemAt(row, QFormLayout::FieldRole);
        if (f && (f->widget() == field || (f->layout() && f->layout()->indexOf(field) >= 0)))
            return qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())
                ->text();
    }
    return "?";
}
