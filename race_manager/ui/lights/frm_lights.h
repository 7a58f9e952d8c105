#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

#include "timing/start_lights.h"

class TimingSession;

// The start-light window: five lamps that go red one second apart, hold for
// a random moment, then go green and start (or resume) the timing. Shown
// modeless by the start dialog (race) and by the pause dialog's resume; it
// closes itself. While it counts down it samples false starts every 100 ms.
class TFrmLights : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLights(TimingSession& timing, QWidget* parent = nullptr);

    QTimer* Timer1 = nullptr;     // the sequence
    QTimer* FalseStart = nullptr; // false-start sampling, 100 ms

    // Tests run the whole sequence faster: every interval is multiplied by
    // scale (1.0 for people).
    void setTimeScale(double scale);

    std::array<Lamp, 5> lamps() const { return m_lamps; }
    // The race keys pressed here go to the main window.
    void setKeyTarget(QWidget* target) { m_keyTarget = target; }

signals:
    // The green light has started or resumed the timing.
    void greenShown();
    // The sequence is over and the window has closed.
    void sequenceFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    void FalseStartTimer();
    int scaled(int ms) const;

    TimingSession& m_timing;
    QWidget* m_keyTarget = nullptr;
    std::array<Lamp, 5> m_lamps{};
    double m_scale = 1.0;
};
