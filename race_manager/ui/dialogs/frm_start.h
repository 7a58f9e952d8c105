#pragma once

#include "timing/lane_data.h"

class RaceSession;
struct DialogPrompts;

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The start dialog of a practice or a race: a driver per lane. A race with
// lane rotation takes its line-up from the heat schedule and locks the lanes.
// Reads IsRace, LaneCount and the rotation setting of the session when it is
// shown.
class TFrmStart : public QDialog {
    Q_OBJECT
public:
    // Escape and the window's close button cancel as the Cancel button does.
    void reject() override;
    TFrmStart(RaceSession& session, const DialogPrompts& prompts, QWidget* parent = nullptr);
    RaceSession& session() const { return m_session; }

    void FormShow();
    void ApplyHeatDrivers();
    void selHeatChange();
    void CmdOKClick();
    void cmdCancelClick();

    // The driver chosen for each lane (index 1..8; 0 = no driver).
    std::array<int, MaxLanes + 1> laneDrivers() const;

    // Runs after OK has closed the dialog, with the lanes' drivers: sets the
    // lanes up and starts the session. Without one, the lanes are set up only.
    std::function<void(const std::array<int, MaxLanes + 1>&)> onStart;

    std::array<QLabel*, 9> PanelL{};       // lane-number panels 1..8
    std::array<QComboBox*, 9> DriverSel{}; // L1DriverSel..L8DriverSel
    QPushButton* CmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QSpinBox* selHeat = nullptr;
    QLabel* selHeatLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setHeatCaption();
    RaceSession& m_session;
    const DialogPrompts& m_prompts;
};
