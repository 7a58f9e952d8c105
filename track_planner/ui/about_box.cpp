#include "ui/about_box.h"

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
    auto* line = new QLabel(QStringLiteral("Veramo, slot-car circuit planner"), this);
    line->setAlignment(Qt::AlignCenter);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture);
    pictures->addWidget(emblem);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addWidget(line);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
