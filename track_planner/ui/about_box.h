#pragma once

#include <QDialog>

class QPushButton;

// The About box: two pictures, a line of text and OK.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton;
};
