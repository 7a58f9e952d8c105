#include "ui/edit_text_delegate.h"

#include <QLineEdit>

QWidget* EditTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const int row = index.row();
        const int column = index.column();
        connect(line, &QLineEdit::textEdited, this, [this, row, column](const QString& text) {
            if (OnSetEditText)
                OnSetEditText(column, text, row);
        });
    }
    return editor;
}
