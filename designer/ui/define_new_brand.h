#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Ask Brand Code": the code of a new brand, at most 16 characters, every
// letter turned to upper case as it is typed. Cleared each time it is shown.
class TDefineNewBrand : public QDialog {
    Q_OBJECT
public:
    explicit TDefineNewBrand(QWidget* parent = nullptr);

    QLineEdit* Code = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* Button2 = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};
