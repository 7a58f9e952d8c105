#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// "Freehand Text": the text of a text shape (at most 128 characters) and
// its size in points. A text that would break the line files it is saved in
// (a leading "#" or a line break) is refused and the dialog stays open.
class TAskTextForm : public QDialog {
    Q_OBJECT
public:
    explicit TAskTextForm(QWidget* parent = nullptr);

    QLineEdit* Text = nullptr;
    QLineEdit* Size = nullptr;
    QPushButton* OKButtonn = nullptr;

    // Shows why a text is refused; an "Error" box unless a test replaces it.
    std::function<void(QWidget* owner, const QString& text)> ShowRefusal;

    void FormShow();
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};
