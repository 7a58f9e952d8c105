#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The question asked before unsaved changes would be lost: Yes, No, Cancel.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    // Results of the three buttons.
    enum Answer { Yes = 6, No = 7, Cancel = 2 };

    explicit TForm9(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1; // Yes
    QPushButton* Button2; // No
    QPushButton* Button3; // Cancel
};
