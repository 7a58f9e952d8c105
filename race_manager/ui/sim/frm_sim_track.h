#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class RaceSession;
class SimulatedTrack;

// The simulated track for a person without the hardware: each lane's power
// and sensor as decoded from the port, the start lamps, where each car is,
// and controls to set a car's lap time, stop it, or put it on its sensor, and
// the lap-time jitter of every car.
class TFrmSimTrack : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSimTrack(SimulatedTrack* track, const RaceSession& session,
                          QWidget* parent = nullptr);
    ~TFrmSimTrack() override;

    // Wiring as the settings say; shows the lanes in use.
    void followSettings();
    // Brings the display up to the track now. While something on the track
    // moves it does so again every RefreshMs; otherwise it rests until the
    // track changes. A sensor that a car passed since the last refresh shows
    // lit once, however short its pulse.
    void refresh();
    static constexpr int RefreshMs = 100;
    bool resting() const;
    // The race keys (Space, '1'..'8', F1..F8) pressed here go to the main
    // window, so a person can pause or trigger laps from either window.
    void setKeyTarget(QWidget* target) { m_keyTarget = target; }

    std::array<QLabel*, 9> powerLed{};
    std::array<QLabel*, 9> sensorLed{};
    std::array<QProgressBar*, 9> position{};
    std::array<QDoubleSpinBox*, 9> lapTime{};
    std::array<QCheckBox*, 9> stopCar{};
    std::array<QPushButton*, 9> onSensor{};
    std::array<QLabel*, 6> lamp{}; // reds 1..5, green 0
    QLabel* dataByte = nullptr;
    QSpinBox* jitter = nullptr; // lap-time jitter in ms

signals:
    // Its size changed (lanes shown or hidden): whoever placed it places it
    // again, so that it stays on the screen.
    void sizeChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLane(int lane, class QGridLayout* grid);
    void trackChanged(); // on this window's thread, once per burst of changes

    SimulatedTrack* m_track;
    const RaceSession& m_session;
    QTimer* m_refresh = nullptr;
    std::array<QWidget*, 9> m_rowWidgets{};
    int m_lanes = 8;
    QWidget* m_keyTarget = nullptr;
    bool m_changeNoted = false;
    std::array<int, 9> m_passesShown{};
};
