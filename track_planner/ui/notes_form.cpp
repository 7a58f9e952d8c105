/*
 * Holds the notes in a plain text box and limits their length while the user edits. Every edit
 * reaches enforceLength, which compares the text with m_limit; setNotesText sets that limit, and
 * OK merely hides the window, so the text stays.
 */
#include "ui/notes_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

TForm11::TForm11(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("TForm11"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm11::enforceLength);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(360, 260);
}

QString TForm11::notesText() const {
    return Memo1->toPlainText();
}

void TForm11::setNotesText(const QString& text) {
    // With signals on, enforceLength would cut long notes against the old limit.
    const QSignalBlocker block(Memo1);
    Memo1->setPlainText(text);
    m_limit = std::max<int>(MaxLength, int(text.size()));
}

void TForm11::Button1Click() {
    hide();
}

void TForm11::enforceLength() {
    const int size = int(Memo1->toPlainText().size());
    if (size <= m_limit) {
        m_limit = std::max(MaxLength, size);
        return;
    }
    // Take back what was just typed or pasted: it ends at the cursor.
    const int excess = size - m_limit;
    const QSignalBlocker block(Memo1);
    QTextCursor cursor = Memo1->textCursor();
    // With a limit of 512, a size of 520 and the cursor at 300, characters 292 to 299 go. The
    // maximum keeps the start from falling below zero.
    const int end = std::max(cursor.position(), excess);
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    Memo1->setTextCursor(cursor);
}
