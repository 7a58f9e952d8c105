#pragma once

#include <QStyledItemDelegate>

#include <functional>

// A grid's cell editor that reports every change of the text while it is
// edited (each keystroke), not only when the edit ends.
class EditTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<void(int column, const QString& text, int row)> OnSetEditText;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
