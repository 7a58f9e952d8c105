#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The circuit's notes: a tool window over the main window. Its text is saved
// and loaded with the circuit and kept while the window is hidden.
// Typing stops at MaxLength characters; notes read from a file are kept
// whole even when longer, so that saving them again loses nothing.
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

    // The longest text typing may leave: MaxLength, or the length of longer
    // notes that were loaded, shrinking as the user deletes.
    int m_limit = MaxLength;
};
