/*
 * Shows one message at a time in a reusable modal window. ShowText wraps a plain string in an
 * InfoMessage and hands it to ShowInfo, which picks the caption and body, fits the window and runs
 * it through runModal.
 */
#include "ui/info_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "texts/text_table.h"

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Veramo"));
    setModal(true);
    // Running the dialog goes through a replaceable callable; this default blocks in exec() until
    // the window closes.
    runModal = [](TForm7& form) { form.exec(); };

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(260);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window takes the size of each message, larger or smaller than the
    // one before.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm7::ShowInfo(const InfoMessage& message, int language) {
    // Each message brings its own caption; the window keeps none of the last.
    setWindowTitle(message.CaptionText != 0 ? Text(language, message.CaptionText)
                                            : QStringLiteral("Veramo"));
    // A numbered slot wins over an own text, and the plain string is used when neither is set.
    // Suffix is added to the first two but not to the plain string.
    QString body = message.Plain;
    if (message.MessageText != 0)
        body = Text(language, message.MessageText) + message.Suffix;
    else if (message.Own)
        body = OwnTextIn(language, *message.Own) + message.Suffix;
    Label1->setText(body);
    // Fits the window to the new text before it appears, since the same window is used again for
    // messages of other lengths.
    adjustSize();
    // With the default callable, ShowInfo returns after the user has closed the message.
    runModal(*this);
}

void TForm7::ShowText(const QString& text) {
    InfoMessage m;
    m.Plain = text;
    ShowInfo(m, LangSpanish); // a plain text has no slot to translate
}
