#include "ui/sim/frm_sim_track.h"

#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "ui/main/race_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* makeLed(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFixedSize(16, 16);
    return l;
}

// A number box of this window takes the keys only once its text is clicked
// into, and gives them back (and applies what was typed) on Enter, Escape or
// a click anywhere else: the race keys (Space, '1'..'8', F1..F8) belong to
// the race otherwise. Its arrows work without taking the keys, and Space
// pauses even while typing.
class TypingOnClick : public QObject {
public:
    explicit TypingOnClick(QAbstractSpinBox* box) : QObject(box), m_box(box) {
        box->setFocusPolicy(Qt::NoFocus);
        // What is typed applies on Enter or when the box is left, not at
        // each key: "25" typed over 30.1 would first set 2 s.
        box->setKeyboardTracking(false);
        box->installEventFilter(this);
        if (QLineEdit* text = box->findChild<QLineEdit*>()) {
            text->installEventFilter(this);
            // A step by the arrows selects the text, which would look as if
            // the box had the keys.
            connect(text, &QLineEdit::selectionChanged, this, [this, text] {
                if (!m_box->hasFocus() && text->hasSelectedText())
                    text->deselect();
            });
        }
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] { giveBack(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // Clicks anywhere come here while the box has the keys.
            auto* clicked = qobject_cast<QWidget*>(watched);
            if (!clicked || (clicked != m_box && !m_box->isAncestorOf(clicked)))
                giveBack();
            else if (clicked != m_box && !m_box->hasFocus())
                m_box->setFocus(Qt::MouseFocusReason); // into the text, not the arrows
            break;
        }
        case QEvent::FocusIn:
            if (watched == m_box)
                qApp->installEventFilter(this);
            break;
        case QEvent::FocusOut:
            if (watched == m_box)
                qApp->removeEventFilter(this);
            break;
        case QEvent::KeyPress:
            if (watched == m_box)
                return keyPressed(static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool keyPressed(QKeyEvent* key) {
        if (key->key() == Qt::Key_Escape) {
            giveBack();
            return true;
        }
        if (key->key() == Qt::Key_Space) {
            QApplication::sendEvent(m_box->window(), key);
            return true;
        }
        return false;
    }
    void giveBack() {
        if (m_box->hasFocus())
            m_box->clearFocus();
    }

    QAbstractSpinBox* m_box;
};

void takeTypingOnlyWhenClicked(QAbstractSpinBox* box) {
    new TypingOnClick(box);
}

// A style sheet costs a restyle of the label: set it only when the lamp
// changes.
void setLed(QLabel* led, bool on, const char* colour) {
    const QVariant was = led->property("lit");
    if (was.isValid() && was.toBool() == on)
        return;
    led->setProperty("lit", on);
    led->setStyleSheet(QString("border: 1px solid #333; border-radius: 8px; background: %1;")
                           .arg(on ? colour : "#303030"));
}

void setValueIfChanged(QProgressBar* bar, int value) {
    if (bar->value() != value)
        bar->setValue(value);
}

} // namespace

TFrmSimTrack::TFrmSimTrack(SimulatedTrack* track, const RaceSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), m_track(track), m_session(session) {
    setObjectName("FrmSimTrack");
    setWindowTitle("Simulated track");
    // A helper window: it must not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* lamps = new QHBoxLayout;
    lamps->addWidget(new QLabel("Lights:", this));
    for (int k = 1; k <= 5; ++k) {
        lamp[k] = makeLed(this);
        lamps->addWidget(lamp[k]);
    }
    lamp[0] = makeLed(this);
    lamps->addWidget(lamp[0]);
    lamps->addSpacing(20);
    dataByte = new QLabel(this);
    lamps->addWidget(dataByte);
    lamps->addStretch();

    auto* grid = new QGridLayout;
    const char* heads[] = {"Lane", "Power", "Sensor", "Car", "Lap time (s)", "", ""};
    for (int c = 0; c < 7; ++c)
        grid->addWidget(new QLabel(heads[c], this), 0, c);
    for (int lane = 1; lane <= 8; ++lane)
        buildLane(lane, grid);

    auto* jitterRow = new QHBoxLayout;
    jitterRow->addWidget(new QLabel("Lap-time jitter (ms, 0 = exact laps):", this));
    jitter = new QSpinBox(this);
    jitter->setObjectName("SimJitter");
    jitter->setRange(0, 2000);
    jitter->setValue(m_track->jitterMs());
    takeTypingOnlyWhenClicked(jitter);
    connect(jitter, &QSpinBox::valueChanged, this, [this](int ms) { m_track->setJitterMs(ms); });
    jitterRow->addWidget(jitter);
    jitterRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lamps);
    layout->addLayout(grid);
    layout->addLayout(jitterRow);

    m_refresh = new QTimer(this);
    m_refresh->setInterval(RefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &TFrmSimTrack::refresh);
    // The track tells of changes on the thread that makes them, under its
    // lock: note them and refresh from this window's event loop.
    m_track->setOnChange([this] {
        if (m_changeNoted)
            return;
        m_changeNoted = true;
        QMetaObject::invokeMethod(this, &TFrmSimTrack::trackChanged, Qt::QueuedConnection);
    });
    refresh();
}

TFrmSimTrack::~TFrmSimTrack() {
    m_track->setOnChange({});
}

void TFrmSimTrack::trackChanged() {
    m_changeNoted = false;
    refresh();
}

bool TFrmSimTrack::resting() const {
    return !m_refresh->isActive();
}

void TFrmSimTrack::buildLane(int lane, QGridLayout* grid) {
    auto* name = new QLabel(QString::number(lane), this);
    powerLed[lane] = makeLed(this);
    sensorLed[lane] = makeLed(this);
    position[lane] = new QProgressBar(this);
    position[lane]->setRange(0, 1000);
    position[lane]->setTextVisible(false);
    position[lane]->setMinimumWidth(160);
    lapTime[lane] = new QDoubleSpinBox(this);
    lapTime[lane]->setObjectName(QString("SimLapTime%1").arg(lane));
    lapTime[lane]->setRange(0.5, 120.0);
    lapTime[lane]->setDecimals(1);
    lapTime[lane]->setSingleStep(0.1);
    lapTime[lane]->setValue(m_track->lapTimeMs(lane) / 1000.0);
    takeTypingOnlyWhenClicked(lapTime[lane]);
    connect(lapTime[lane], &QDoubleSpinBox::valueChanged, this, [this, lane](double s) {
        m_track->setLapTimeMs(lane, static_cast<int>(s * 1000.0 + 0.5));
    });
    stopCar[lane] = new QCheckBox("Stop", this);
    // Buttons here must not take Space, which pauses the race.
    stopCar[lane]->setFocusPolicy(Qt::NoFocus);
    connect(stopCar[lane], &QCheckBox::toggled, this,
            [this, lane](bool on) { m_track->setCarStopped(lane, on); });
    onSensor[lane] = new QPushButton("On sensor", this);
    onSensor[lane]->setFocusPolicy(Qt::NoFocus);
    onSensor[lane]->setToolTip("The car creeps onto its sensor and waits there");
    connect(onSensor[lane], &QPushButton::clicked, this,
            [this, lane] { m_track->jumpStart(lane); });

    const QList<QWidget*> row{name,          powerLed[lane], sensorLed[lane], position[lane],
                              lapTime[lane], stopCar[lane],  onSensor[lane]};
    for (int c = 0; c < row.size(); ++c)
        grid->addWidget(row[c], lane, c);
    m_rowWidgets[lane] = name;
}

void TFrmSimTrack::followSettings() {
    const int count = m_session.timing.settings.LaneCount;
    const int lanes = count >= 1 && count <= 8 ? count : 8;
    m_track->setWiring(m_session.timing.settings.MultipleSignals, lanes);
    m_lanes = lanes;
    for (int lane = 1; lane <= 8; ++lane) {
        const bool used = lane <= m_lanes;
        for (QWidget* w :
             {static_cast<QWidget*>(m_rowWidgets[lane]), static_cast<QWidget*>(powerLed[lane]),
              static_cast<QWidget*>(sensorLed[lane]), static_cast<QWidget*>(position[lane]),
              static_cast<QWidget*>(lapTime[lane]), static_cast<QWidget*>(stopCar[lane]),
              static_cast<QWidget*>(onSensor[lane])})
            w->setVisible(used);
    }
    // Shrink to the lanes in use once the layout has seen the hidden rows.
    layout()->invalidate();
    layout()->activate();
    resize(layout()->sizeHint());
    refresh();
}

void TFrmSimTrack::refresh() {
    const SimulatedTrack::View view = m_track->look();
    for (int lane = 1; lane <= 8; ++lane) {
        const SimulatedTrack::LaneView& v = view.lanes[lane];
        setLed(powerLed[lane], v.powered, "#20d020");
        const bool passed = v.passes != m_passesShown[lane];
        m_passesShown[lane] = v.passes;
        setLed(sensorLed[lane], v.sensor || passed, "#f0c000");
        setValueIfChanged(position[lane], static_cast<int>(v.fraction * 1000.0));
    }
    for (int k = 1; k <= 5; ++k)
        setLed(lamp[k], view.lamps[k], "#ff2020");
    setLed(lamp[0], view.lamps[0], "#20ff20");
    const QString data = QString("Output byte: %1").arg(view.data);
    if (dataByte->text() != data)
        dataByte->setText(data);
    if (!view.moving)
        m_refresh->stop();
    else if (!m_refresh->isActive())
        m_refresh->start();
}

void TFrmSimTrack::keyPressEvent(QKeyEvent* event) {
    if (isRaceKey(event->key()) && m_keyTarget) {
        QApplication::sendEvent(m_keyTarget, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmSimTrack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() != event->oldSize())
        emit sizeChanged();
}
