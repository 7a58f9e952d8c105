/*
 * Hooks into the standard item delegate at three points: the creation of the editor, the commit
 * and the close. Typed text goes out through OnSetEditText. OnEditEnded can run twice for one
 * edit, since Enter first commits and then closes the editor, so its handler must bear repetition.
 */
#include "ui/edit_text_delegate.h"

#include <QLineEdit>

EditTextDelegate::EditTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    // Escape closes the editor without a commit.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] {
        if (OnEditEnded)
            OnEditEnded();
    });
}

QWidget* EditTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const int row = index.row();
        const int column = index.column();
        // Row and column are captured as plain numbers when the editor opens. textEdited fires for
        // typing only, so loading the cell's value reports nothing.
        connect(line, &QLineEdit::textEdited, this, [this, row, column](const QString& text) {
            if (OnSetEditText)
                OnSetEditText(column, text, row);
        });
    }
    return editor;
}

// Every commit, also the one of an editor left for another cell.
void EditTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    QStyledItemDelegate::setModelData(editor, model, index);
    if (OnEditEnded)
        OnEditEnded();
}
