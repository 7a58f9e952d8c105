#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: two pictures, a line of text and OK.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Tagline; // in the program's language
    QPushButton* OKButton;
};
