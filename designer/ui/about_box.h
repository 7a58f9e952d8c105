#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About Plandor 2000": the product labels and the maker's addresses, which
// open in the mail program and the browser.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static QString MakerEmail();
    static QString MakerWeb();

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

    void Label4Click();
    void Label5Click();

protected:
    // Centred on the screen, with the size the labels gave it.
    void showEvent(QShowEvent* event) override;
};
