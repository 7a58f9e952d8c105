#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The circuit's notes: a tool window over the main window. Its text is saved
// and loaded with the circuit and kept while the window is hidden.
class TForm11 : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 512;

    explicit TForm11(QWidget* parent = nullptr);

    QString notesText() const;
    void setNotesText(const QString& text);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;

public slots:
    void Button1Click();

private:
    void enforceLength();
};
