#pragma once

#include "race/finish_order.h"

#include <QColor>
#include <QDialog>

#include <array>

class QComboBox;
class RaceSession;
struct DialogPrompts;
class QLabel;
class QPushButton;

// "Race Positions": the heat's finishing order, preset from the heat order
// and coloured by lane. Choosing a driver who stands in another position
// swaps the two; OK awards the points of each position.
class TFrmFinish : public QDialog {
    Q_OBJECT
public:
    TFrmFinish(RaceSession& session, const DialogPrompts& prompts, QWidget* parent = nullptr);
    RaceSession& session() const { return m_session; }

    void FormShow();
    // Position p (1..8) takes or loses the focus.
    void DriverSelEnter(int position);
    void DriverSelExit(int position);
    void CmdOKClick();

    FinishSelection selection() const;
    QColor LaneColour(int lane) const;
    QColor panelColour(int position) const;

    std::array<QLabel*, 9> PanelL{};
    std::array<QComboBox*, 9> DriverSel{};
    QPushButton* CmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recolour(int position);
    RaceSession& m_session;
    const DialogPrompts& m_prompts;
    QColor m_defaultColour;
};
