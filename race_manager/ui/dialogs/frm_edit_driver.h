#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits one driver description; OK closes only with a description typed.
class TFrmEditDriver : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEditDriver(QWidget* parent = nullptr);

    void cmdOKClick();

    QLabel* Label1 = nullptr;
    QLineEdit* Desc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
