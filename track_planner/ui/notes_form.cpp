#include "ui/notes_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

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
    Memo1->setPlainText(text.left(MaxLength));
}

void TForm11::Button1Click() {
    hide();
}

void TForm11::enforceLength() {
    const QString text = Memo1->toPlainText();
    if (text.size() <= MaxLength)
        return;
    const QSignalBlocker block(Memo1);
    QTextCursor cursor = Memo1->textCursor();
    const int pos = std::min(cursor.position(), MaxLength);
    Memo1->setPlainText(text.left(MaxLength));
    cursor = Memo1->textCursor();
    cursor.setPosition(pos);
    Memo1->setTextCursor(cursor);
}
