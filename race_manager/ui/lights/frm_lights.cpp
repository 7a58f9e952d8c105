/*
 * Runs the start-light countdown as a small frameless window. Showing it begins the light sequence
 * and starts two timers: one advances the sequence step by step and takes over the lamps and the
 * next interval from each step's result, the other samples for false starts until a step says to
 * stop. The sequence state lives in the shared timing session; the window keeps a copy of the
 * lamps to paint. At the closing step it closes itself and then signals the end.
 */
#include "ui/lights/frm_lights.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "timing/lane_timing.h"
#include "timing/timing_session.h"
#include "ui/main/race_keys.h"

namespace {
constexpr int kLampSize = 64;
constexpr int kGap = 12;
constexpr int kStepMs = 1000;
constexpr int kFalseStartMs = 100;
} // namespace

TFrmLights::TFrmLights(TimingSession& timing, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_timing(timing) {
    setObjectName(QStringLiteral("FrmLights"));
    setFixedSize(5 * kLampSize + 6 * kGap, kLampSize + 2 * kGap);
    setAutoFillBackground(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kStepMs);
    connect(Timer1, &QTimer::timeout, this, &TFrmLights::Timer1Timer);

    FalseStart = new QTimer(this);
    FalseStart->setObjectName(QStringLiteral("FalseStart"));
    FalseStart->setInterval(kFalseStartMs);
    connect(FalseStart, &QTimer::timeout, this, &TFrmLights::FalseStartTimer);
}

void TFrmLights::setTimeScale(double scale) {
    m_scale = scale > 0 ? scale : 1.0;
    FalseStart->setInterval(scaled(kFalseStartMs));
}

int TFrmLights::scaled(int ms) const {
    // Rounds to whole milliseconds but never below 1, since a zero interval would fire on every
    // pass of the event loop: 100 ms at scale 0.001 gives 0.1, rounds to 0 and becomes 1.
    return qMax(1, int(std::lround(ms * m_scale)));
}

void TFrmLights::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
    // Shown without taking activation (offscreen, or a window manager that
    // refuses it) the first wait still starts.
    FormActivate();
}

void TFrmLights::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFrmLights::FormShow() {
    BeginLightSequence(m_timing);
    m_lamps = LampsAtStep(0);
    Timer1->start(scaled(kStepMs));
    FalseStart->start(scaled(kFalseStartMs));
    update();
}

// Every activation restarts the current wait at one second.
void TFrmLights::FormActivate() {
    // A stopped timer stays stopped, so an activation after the sequence has ended does not start
    // it again.
    if (Timer1->isActive())
        Timer1->start(scaled(kStepMs));
}

void TFrmLights::Timer1Timer() {
    const LightStepResult result = AdvanceLightSequence(m_timing);
    if (result.stopFalseStartSampling)
        FalseStart->stop();
    m_lamps = result.lamps;
    if (result.close) {
        Timer1->stop();
        close();
        emit sequenceFinished();
        return;
    }
    // Changing the interval of a running timer restarts its wait; a step that returns zero keeps
    // the interval in force.
    if (result.nextIntervalMs > 0)
        Timer1->setInterval(scaled(result.nextIntervalMs));
    // Paints at once, so the new lamps are drawn before the greenShown slots run.
    repaint();
    if (m_timing.outputs.LightStep == 6)
        emit greenShown();
}

void TFrmLights::FalseStartTimer() {
    DetectfalseStart(m_timing);
}

void TFrmLights::keyPressEvent(QKeyEvent* event) {
    if (isRaceKey(event->key()) && m_keyTarget) {
        QApplication::sendEvent(m_keyTarget, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmLights::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int k = 0; k < 5; ++k) {
        // Lamp k starts at 12 + k * 76, so the fifth spans 316 to 380 and leaves the same 12 pixel
        // margin at the right of the 392 pixel window.
        const QRect lamp(kGap + k * (kLampSize + kGap), kGap, kLampSize, kLampSize);
        QColor colour(80, 0, 0); // dark red
        if (m_lamps[k] == Lamp::Red)
            colour = QColor(255, 30, 30);
        else if (m_lamps[k] == Lamp::Green)
            colour = QColor(40, 255, 60);
        QRadialGradient glow(lamp.center(), kLampSize / 2.0, lamp.center() - QPoint(10, 10));
        glow.setColorAt(0.0, colour.lighter(m_lamps[k] == Lamp::Dark ? 110 : 160));
        glow.setColorAt(1.0, colour.darker(m_lamps[k] == Lamp::Dark ? 180 : 120));
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(glow);
        p.drawEllipse(lamp.adjusted(2, 2, -2, -2));
    }
}
