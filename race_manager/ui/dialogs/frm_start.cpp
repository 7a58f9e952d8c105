#include "ui/dialogs/frm_start.h"

#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "race/race_inputs.h"
#include "race/race_texts.h"
#include "race/session/session_flow.h"
#include "timing/settings_globals.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/dialog_prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TFrmStart::TFrmStart(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Start Race Session");
    auto* grid = new QGridLayout;
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        PanelL[lane] = new QLabel(QString::number(lane), this);
        PanelL[lane]->setObjectName(QString("PanelL%1").arg(lane));
        PanelL[lane]->setFrameShape(QFrame::Panel);
        PanelL[lane]->setFrameShadow(QFrame::Sunken);
        PanelL[lane]->setAlignment(Qt::AlignCenter);
        PanelL[lane]->setFixedSize(25, 21);
        DriverSel[lane] = new QComboBox(this);
        DriverSel[lane]->setObjectName(QString("L%1DriverSel").arg(lane));
        DriverSel[lane]->setFixedWidth(145);
        grid->addWidget(PanelL[lane], lane - 1, 0);
        grid->addWidget(DriverSel[lane], lane - 1, 1);
    }
    CmdOK = new QPushButton("&OK", this);
    CmdOK->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    selHeatLabel = new QLabel("Select Heat :", this);
    selHeat = new QSpinBox(this);
    selHeat->setMinimum(1);

    auto* side = new QVBoxLayout;
    side->addWidget(CmdOK);
    side->addWidget(cmdCancel);
    side->addStretch();
    side->addWidget(selHeatLabel);
    side->addWidget(selHeat);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdOK, &QPushButton::clicked, this, &TFrmStart::CmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TFrmStart::cmdCancelClick);
    connect(selHeat, &QSpinBox::valueChanged, this, &TFrmStart::selHeatChange);
}

void TFrmStart::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFrmStart::setHeatCaption() {
    setWindowTitle(startCaption(true, true, CurrentHeat, HeatCount));
}

void TFrmStart::FormShow() {
    if (!HeatTable.built)
        BuildHeatSchedule();
    ++EventCount;
    advanceHeat(IsRace != 0);

    const TRaceInputs inputs = currentRaceInputs();
    const bool rotated = IsRace && inputs.laneRotation;
    const int laneCount = std::clamp(int(LaneCount), 1, MaxLanes);
    if (rotated) {
        setHeatCaption();
        const QSignalBlocker blocker(selHeat);
        selHeat->setMaximum(std::max(HeatCount, 1));
        selHeat->setValue(std::max(CurrentHeat, 1));
    } else {
        setWindowTitle(startCaption(IsRace != 0, false, CurrentHeat, HeatCount));
    }
    selHeat->setVisible(rotated);
    selHeatLabel->setVisible(rotated);

    for (int lane = 1; lane <= MaxLanes; ++lane) {
        PanelL[lane]->setVisible(lane <= laneCount);
        DriverSel[lane]->setVisible(lane <= laneCount);
        setPanelColour(PanelL[lane], colourFromBgr(inputs.laneColours[lane - 1]));
    }

    std::array<int, MaxLanes + 1> remembered{};
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        remembered[lane] = DriverSel[lane]->currentIndex();
        fillDriverCombo(DriverSel[lane], DriverRoster);
    }
    if (rotated) {
        ApplyHeatDrivers();
    } else {
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            int index = remembered[lane];
            if (index < 0 || index >= DriverSel[lane]->count() || lane > laneCount)
                index = 0;
            DriverSel[lane]->setCurrentIndex(index);
        }
    }
    for (int lane = 1; lane <= MaxLanes; ++lane)
        DriverSel[lane]->setEnabled(!rotated);
    adjustSize();
    centreOverParent(this);
}

void TFrmStart::ApplyHeatDrivers() {
    const std::array<int, 8> lineUp = heatLineUp(CurrentHeat, LaneCount);
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        const int driver = lineUp[lane - 1];
        DriverSel[lane]->setCurrentIndex(driver < DriverSel[lane]->count() ? driver : 0);
    }
}

void TFrmStart::selHeatChange() {
    if (HeatCount <= 0)
        return;
    CurrentHeat = selHeat->value();
    ApplyHeatDrivers();
    setHeatCaption();
}

std::array<int, MaxLanes + 1> TFrmStart::laneDrivers() const {
    std::array<int, MaxLanes + 1> drivers{};
    for (int lane = 1; lane <= MaxLanes; ++lane)
        drivers[lane] = std::max(DriverSel[lane]->currentIndex(), 0);
    return drivers;
}

void TFrmStart::CmdOKClick() {
    const std::array<int, MaxLanes + 1> drivers = laneDrivers();
    for (int a = 1; a <= MaxLanes; ++a)
        for (int b = a + 1; b <= MaxLanes; ++b)
            if (drivers[a] > 0 && drivers[a] == drivers[b]) {
                dialogPrompts().beep();
                dialogPrompts().information(
                    this, "You have selected the same driver\nin more than one lane!");
                return;
            }
    const int lanesInUse = std::clamp(currentRaceInputs().settingsLaneCount, 1, MaxLanes);
    bool occupied = false;
    for (int lane = 1; lane <= lanesInUse; ++lane)
        occupied = occupied || drivers[lane] > 0;
    if (!occupied)
        return;
    accept();
    if (onStart)
        onStart(drivers);
    else
        SetupLanes(drivers);
}

void TFrmStart::cmdCancelClick() {
    reject();
}

void TFrmStart::reject() {
    takeBackHeat();
    QDialog::reject();
}
