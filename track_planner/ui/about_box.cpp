/*
 * Builds a fixed, modal dialog with the picture and the emblem side by side, the tagline below
 * them and an OK button that ends it. All the work happens in the constructor.
 */
#include "ui/about_box.h"

#include "texts/own_texts.h"
#include "texts/text_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setModal(true);

    auto* emblem = new QLabel(this);
    emblem->setPixmap(QPixmap::fromImage(MakeEmblem()));
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(AboutPicture()));
    Tagline = new QLabel(OwnTextIn(LangSpanish, OwnText::AboutTagline), this);
    Tagline->setObjectName(QStringLiteral("Tagline"));
    Tagline->setAlignment(Qt::AlignCenter);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // Ends with 1, which equals QDialog::Accepted; Escape goes through reject() and ends with 0.
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture);
    pictures->addWidget(emblem);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addWidget(Tagline);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // The window follows its size hint, so the user can't resize it and a longer tagline widens
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
