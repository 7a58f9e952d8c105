#pragma once

#include <QStyledItemDelegate>

#include <functional>

// A grid's cell editor that reports every change of the text while it is
// edited (each keystroke), not only when the edit ends, and the end of the
// edit however it ends (kept, left or cancelled).
class EditTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EditTextDelegate(QObject* parent = nullptr);

    std::function<void(int column, const QString& text, int row)> OnSetEditText;
    std::function<void()> OnEditEnded;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};
