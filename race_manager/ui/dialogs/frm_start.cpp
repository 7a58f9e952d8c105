/*
 * Lets the user put a driver in each lane and start a practice or race. Each showing moves the
 * session's heat state on, and reject() hands that state to takeBackHeat. With rotation the
 * line-up comes from the heat schedule and the spin box picks the heat; otherwise the boxes keep
 * their last choice. OK checks the drivers, closes the dialog and then passes them to onStart or
 * SetupLanes.
 */
#include "ui/dialogs/frm_start.h"

#include "common/colour.h"
#include "race/driver_roster.h"
#include "race/session/session_flow.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/dialog_prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TFrmStart::TFrmStart(RaceSession& session, const DialogPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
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
    // A spin box starts at 0, so this raises its value to 1. The signal is connected further down,
    // so selHeatChange does not write to the heats from here.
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
    const HeatState& h = m_session.heats;
    // Serves rotated races, hence the two fixed flags; FormShow makes the caption of the other
    // sessions itself.
    setWindowTitle(startCaption(m_session.texts, true, true, h.CurrentHeat, h.HeatCount));
}

void TFrmStart::FormShow() {
    HeatState& h = m_session.heats;
    const quint8 IsRace = m_session.timing.IsRace;
    // The schedule is built only while none is marked as built, so later showings go on with the
    // same one.
    if (!h.HeatTable.built)
        BuildHeatSchedule(h, driverCount(m_session.DriverRoster), m_session.timing.random());
    // Showing the dialog has a lasting effect: a second showing without reject() in between counts
    // another event.
    ++h.EventCount;
    advanceHeat(h, IsRace != 0);

    const TRaceInputs inputs = m_session.raceInputs();
    // Rotation counts for races only; a practice leaves the choice of drivers free even when the
    // setting is on.
    const bool rotated = IsRace && inputs.laneRotation;
    const int laneCount = std::clamp(int(m_session.timing.settings.LaneCount), 1, MaxLanes);
    if (rotated) {
        setHeatCaption();
        // setMaximum can change the value as well as setValue. Unblocked, either could run
        // selHeatChange, which writes CurrentHeat and sets the drivers before the lists are
        // refilled.
        const QSignalBlocker blocker(selHeat);
        // The maximum goes first because setValue is held to the range: heat 6 under an old
        // maximum of 4 would show as 4.
        selHeat->setMaximum(std::max(h.HeatCount, 1));
        selHeat->setValue(std::max(h.CurrentHeat, 1));
    } else {
        setWindowTitle(
            startCaption(m_session.texts, IsRace != 0, false, h.CurrentHeat, h.HeatCount));
    }
    selHeat->setVisible(rotated);
    selHeatLabel->setVisible(rotated);

    for (int lane = 1; lane <= MaxLanes; ++lane) {
        PanelL[lane]->setVisible(lane <= laneCount);
        DriverSel[lane]->setVisible(lane <= laneCount);
        setPanelColour(PanelL[lane], toQColor(inputs.laneColours[lane - 1]));
    }

    // The choices are read before the lists are refilled. On the first showing the boxes are empty
    // and give -1, which becomes 0 below.
    std::array<int, MaxLanes + 1> remembered{};
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        remembered[lane] = DriverSel[lane]->currentIndex();
        fillDriverCombo(DriverSel[lane], m_session.texts.NoneText, m_session.DriverRoster);
    }
    if (rotated) {
        ApplyHeatDrivers();
    } else {
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            int index = remembered[lane];
            // Choices are remembered by list index: index 5 in a list that now has 4 entries
            // becomes 0. Lanes past laneCount are cleared so that a hidden box cannot hold a
            // driver.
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
    const std::array<int, 8> lineUp = heatLineUp(m_session.heats, m_session.heats.CurrentHeat,
                                                 m_session.timing.settings.LaneCount);
    for (int lane = 1; lane <= MaxLanes; ++lane) {
        // The line-up counts from 0, so lane 1 reads lineUp[0]. The driver number is used directly
        // as the list index, and one past the list becomes 0.
        const int driver = lineUp[lane - 1];
        DriverSel[lane]->setCurrentIndex(driver < DriverSel[lane]->count() ? driver : 0);
    }
}

void TFrmStart::selHeatChange() {
    if (m_session.heats.HeatCount <= 0)
        return;
    // CurrentHeat is stored first, because both calls below read it.
    m_session.heats.CurrentHeat = selHeat->value();
    ApplyHeatDrivers();
    setHeatCaption();
}

std::array<int, MaxLanes + 1> TFrmStart::laneDrivers() const {
    std::array<int, MaxLanes + 1> drivers{};
    // An unselected box gives -1, which is reported as 0, no driver.
    for (int lane = 1; lane <= MaxLanes; ++lane)
        drivers[lane] = std::max(DriverSel[lane]->currentIndex(), 0);
    return drivers;
}

void TFrmStart::CmdOKClick() {
    const std::array<int, MaxLanes + 1> drivers = laneDrivers();
    // Each pair of lanes is compared once. Zeros are skipped so that several lanes may stay empty:
    // 3, 0, 0 passes and 3, 0, 3 is refused.
    for (int a = 1; a <= MaxLanes; ++a)
        for (int b = a + 1; b <= MaxLanes; ++b)
            if (drivers[a] > 0 && drivers[a] == drivers[b]) {
                m_prompts.beep();
                m_prompts.information(this,
                                      "You have selected the same driver\nin more than one lane!");
                return;
            }
    const int lanesInUse = std::clamp(m_session.raceInputs().settingsLaneCount, 1, MaxLanes);
    bool occupied = false;
    for (int lane = 1; lane <= lanesInUse; ++lane)
        occupied = occupied || drivers[lane] > 0;
    // With no driver in the lanes in use, OK does nothing and the dialog stays open without a
    // message.
    if (!occupied)
        return;
    // The dialog is closed before the session is set up. accept() does not pass through reject(),
    // so the heat reached in FormShow stands.
    accept();
    if (onStart)
        onStart(drivers);
    else
        SetupLanes(m_session, drivers);
}

void TFrmStart::cmdCancelClick() {
    reject();
}

void TFrmStart::reject() {
    // FormShow has already counted the event and advanced the heat, so each way of cancelling has
    // to come through here.
    takeBackHeat(m_session.heats);
    QDialog::reject();
}
