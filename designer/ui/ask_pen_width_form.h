#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Pen Width": the pen width of new and selected freehand shapes.
class TAskPenWidthForm : public QDialog {
    Q_OBJECT
public:
    explicit TAskPenWidthForm(QWidget* parent = nullptr);

    QLineEdit* PenWidth = nullptr;
    QPushButton* OKButton = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};
