/*
 * A dialog that collects the brand, the number of lanes and the start-up choice for a new design.
 * It only holds the answers: the constructor leaves the brand list empty, so its user fills
 * BrandBox before showing it and reads the widgets and TrackCount after it is accepted. OK and a
 * double click on a brand both accept.
 */
#include "ui/new_design_wizard.h"

#include "ui/screen_centre.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TNewDesignWizard::TNewDesignWizard(QWidget* parent) : QDialog(parent) {
    setObjectName("NewDesignWizard");
    setWindowTitle("New Design Wizard");
    // This replaces the whole set of window flags, so the dialog has just a title, a system menu
    // and a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* brandLabel = new QLabel("Track Definition Type:");
    QFont bold = brandLabel->font();
    bold.setBold(true);
    brandLabel->setFont(bold);
    layout->addWidget(brandLabel);
    BrandBox = new QListWidget;
    BrandBox->setObjectName("BrandBox");
    connect(BrandBox, &QListWidget::itemDoubleClicked, this, [this] { BrandBoxDblClick(); });
    layout->addWidget(BrandBox);

    auto* lanes = new QGroupBox("Number of lanes:");
    auto* laneLayout = new QVBoxLayout(lanes);
    TwoLane = new QRadioButton("  2 Lane");
    FourLane = new QRadioButton("  4 Lane");
    SixLane = new QRadioButton("  6 Lane");
    EightLane = new QRadioButton("  8 Lane");
    TenLane = new QRadioButton("10 Lane");
    TwoLane->setObjectName("TwoLane");
    FourLane->setObjectName("FourLane");
    SixLane->setObjectName("SixLane");
    EightLane->setObjectName("EightLane");
    TenLane->setObjectName("TenLane");
    // Joining the group box's layout makes the buttons children of that box, and Qt keeps radio
    // buttons with the same parent exclusive.
    for (QRadioButton* b : {TwoLane, FourLane, SixLane, EightLane, TenLane})
        laneLayout->addWidget(b);
    // One button is ticked from the start, so a lane count is always chosen.
    TwoLane->setChecked(true);
    layout->addWidget(lanes);

    StartupCheckBox = new QCheckBox("Open at startup");
    StartupCheckBox->setObjectName("StartupCheckBox");
    layout->addWidget(StartupCheckBox);
    OkButton = new QPushButton("OK");
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OkButton, 0, Qt::AlignCenter);
}

// A track has two lanes, so 8 lanes give 4 tracks. Two lanes need no test of their own and fall
// through to 1.
int TNewDesignWizard::TrackCount() const {
    if (FourLane->isChecked())
        return 2;
    if (SixLane->isChecked())
        return 3;
    if (EightLane->isChecked())
        return 4;
    if (TenLane->isChecked())
        return 5;
    return 1;
}

void TNewDesignWizard::BrandBoxDblClick() {
    accept();
}

// Runs at every show, so a dialog that was moved and closed opens centred again.
void TNewDesignWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}
