#pragma once

#include <QDialog>

class QPushButton;

// "Race Paused": resume through the start lights, or take the heat as
// completed. Both buttons close it with OK; the choice tells them apart.
class TFrmPause : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPause(QWidget* parent = nullptr);

    bool completedChosen() const { return m_completed; }

    QPushButton* CmdResume = nullptr;
    QPushButton* CmdFinish = nullptr;
    QPushButton* CmdPenalties = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // The race stays paused until one of the two buttons is chosen.
    void reject() override {}

private:
    bool m_completed = false;
};
