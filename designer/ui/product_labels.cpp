/*
 * Adds three centred rows to the end of the caller's layout: the two-part name, the description
 * and the version.
 */
#include "ui/product_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void AddProductLabels(QVBoxLayout* layout) {
    auto* nameRow = new QHBoxLayout;
    auto* name = new QLabel("Plandor");
    QFont big("Arial", 28, QFont::Bold);
    name->setFont(big);
    auto* year = new QLabel("2000");
    year->setFont(big);
    year->setStyleSheet("color: red;");
    // Equal stretches on both sides keep the two name labels together in the middle at any window
    // width.
    nameRow->addStretch();
    nameRow->addWidget(name);
    nameRow->addWidget(year);
    nameRow->addStretch();
    layout->addLayout(nameRow);
    auto* description = new QLabel("Slot car track layout designer");
    description->setAlignment(Qt::AlignCenter);
    layout->addWidget(description);
    auto* version = new QLabel("V2.0a");
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
}
