#include "platform/simulated_track.h"

#include <QStringList>

#include <limits>

#include "platform/clock.h"

namespace {
constexpr int kLanes = 8;
constexpr int kBounceLengthMs = 1;

bool validLane(int lane) {
    return lane >= 1 && lane <= kLanes;
}
} // namespace

SimulatedTrack::SimulatedTrack(Clock& clock) : m_clock(clock), m_updatedTo(now()) {
    for (int lane = 1; lane <= kLanes; ++lane)
        m_cars[lane].lapMs = DefaultLapMs + 300 * (lane - 1);
    resetCars();
}

qint64 SimulatedTrack::now() const {
    return m_clock.nowMs();
}

QString SimulatedTrack::description() const {
    return QStringLiteral("simulated track");
}

// ---------------------------------------------------------------- registers

quint8 SimulatedTrack::in8(quint16 address) {
    const Lock lock(m_lock);
    // One look at the clock per read: every lane of a register is sampled at
    // the same moment, and the sweep's hot path brings the cars up once.
    const qint64 t = now();
    advanceTo(t);
    if ((address & ~0x7) == 0x200)
        return address == 0x201 ? gamePort(t) : 0xFF;
    if (address == 0)
        return 0xFF; // no port configured
    switch (address & 3) {
    case 0:
        return m_data;
    case 1:
        return statusRegister(t);
    case 2:
        return controlRegister(t);
    default:
        return 0xFF;
    }
}

void SimulatedTrack::out8(quint16 address, quint8 value) {
    const Lock lock(m_lock);
    const qint64 t = now();
    advanceTo(t);
    m_writes.push_back({t, address, value});
    if (address == 0 || (address & ~0x7) == 0x200 || (address & 3) != 0)
        return;
    m_data = value;
}

// Pin levels with the PC's polarities: status bits 3-6 follow their pins,
// bit 7 (busy) reads inverted; control bits 0, 1 and 3 read inverted, bit 2
// follows its pin.
quint8 SimulatedTrack::statusRegister(qint64 t) const {
    quint8 status = 0x07;
    for (int lane = 1; lane <= 4; ++lane) {
        if (laneLevelHigh(lane, t))
            status |= quint8(0x08 << (lane - 1));
    }
    if (!laneLevelHigh(5, t))
        status |= 0x80;
    return status;
}

quint8 SimulatedTrack::controlRegister(qint64 t) const {
    // Select-in (bit 3, inverted) is no lane; its line idles like the others.
    quint8 control = m_activeLow ? 0xC0 : 0xC8;
    if (!laneLevelHigh(6, t))
        control |= 0x01;
    if (!laneLevelHigh(7, t))
        control |= 0x02;
    if (laneLevelHigh(8, t))
        control |= 0x04;
    return control;
}

// Buttons 1-4 on bits 4-7; the axis bits read 0.
quint8 SimulatedTrack::gamePort(qint64 t) const {
    quint8 buttons = 0;
    for (int lane = 1; lane <= 4; ++lane) {
        if (laneLevelHigh(lane, t))
            buttons |= quint8(0x10 << (lane - 1));
    }
    return buttons;
}

bool SimulatedTrack::laneLevelHigh(int lane, qint64 t) const {
    return sensorAt(lane, t) != m_activeLow;
}

// ------------------------------------------------------------------- wiring

void SimulatedTrack::setWiring(bool oneOutputPerLane, int laneCount) {
    const Lock lock(m_lock);
    m_perLane = oneOutputPerLane;
    m_wiredLanes = qBound(1, laneCount, kLanes);
}

quint8 SimulatedTrack::laneMask() const {
    return m_perLane ? quint8((1u << m_wiredLanes) - 1u) : quint8(1);
}

quint8 SimulatedTrack::powerBit(int lane) const {
    if (!m_perLane)
        return 1;
    return lane <= m_wiredLanes ? quint8(1u << (lane - 1)) : quint8(0);
}

bool SimulatedTrack::lanePowered(int lane) const {
    const Lock lock(m_lock);
    return validLane(lane) && (m_data & powerBit(lane)) != 0;
}

bool SimulatedTrack::redLamp(int k) const {
    const Lock lock(m_lock);
    if (k < 1 || k > 5)
        return false;
    const unsigned bit = m_perLane ? (4u << (k - 1)) & ~unsigned(laneMask()) : 1u << k;
    return bit != 0 && (m_data & bit) != 0;
}

bool SimulatedTrack::greenLamp() const {
    const Lock lock(m_lock);
    const unsigned bit = m_perLane ? 128u & ~unsigned(laneMask()) : 64u;
    return bit != 0 && (m_data & bit) != 0;
}

// --------------------------------------------------------------------- cars

void SimulatedTrack::setLapTimeMs(int lane, int ms) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return;
    advanceTo(now());
    // The lap under way keeps the length it started with: every lap is
    // driven at one lap time, the new one from the next lap on.
    m_cars[lane].lapMs = qMax(m_pulseMs + 1, ms);
}

int SimulatedTrack::lapTimeMs(int lane) const {
    const Lock lock(m_lock);
    return validLane(lane) ? m_cars[lane].lapMs : 0;
}

void SimulatedTrack::setCarStopped(int lane, bool stopped) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return;
    advanceTo(now());
    m_cars[lane].stopped = stopped;
}

bool SimulatedTrack::carStopped(int lane) const {
    const Lock lock(m_lock);
    return validLane(lane) && m_cars[lane].stopped;
}

void SimulatedTrack::resetCars() {
    const Lock lock(m_lock);
    m_updatedTo = now();
    for (int lane = 1; lane <= kLanes; ++lane) {
        Car& car = m_cars[lane];
        car.currentLapMs = car.lapMs;
        car.position = qMax(0, car.lapMs - m_gridGapMs);
        car.passes = 0;
    }
}

void SimulatedTrack::jumpStart(int lane) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return;
    const qint64 t = now();
    advanceTo(t);
    Car& car = m_cars[lane];
    car.position = 0; // its nose just over the sensor
    m_crossings.push_back({t, lane, true});
}

void SimulatedTrack::bounce(int lane, int count, int gapMs) {
    const Lock lock(m_lock);
    const qint64 t = now();
    for (int i = 0; i < count; ++i)
        addPulse(t + qint64(i) * (kBounceLengthMs + qMax(1, gapMs)), lane, kBounceLengthMs);
}

void SimulatedTrack::setSensorStuck(int lane, bool stuck) {
    const Lock lock(m_lock);
    if (validLane(lane))
        m_cars[lane].stuck = stuck;
}

bool SimulatedTrack::sensorStuck(int lane) const {
    const Lock lock(m_lock);
    return validLane(lane) && m_cars[lane].stuck;
}

int SimulatedTrack::passes(int lane) {
    const Lock lock(m_lock);
    advanceTo(now());
    return validLane(lane) ? m_cars[lane].passes : 0;
}

void SimulatedTrack::setDriversGo(std::function<bool()> go) {
    const Lock lock(m_lock);
    m_go = std::move(go);
    m_goSampled = !m_go || m_go();
}

bool SimulatedTrack::driving(int lane) const {
    const Car& car = m_cars[lane];
    return !car.stopped && lanePowered(lane) && m_goSampled;
}

int SimulatedTrack::drawLapMs(int lane) {
    const int base = m_cars[lane].lapMs;
    if (m_jitterMs == 0)
        return base;
    const int jitter = std::uniform_int_distribution<int>(-m_jitterMs, m_jitterMs)(m_rng);
    return qMax(m_pulseMs + 1, base + jitter);
}

// The car covers [from, to) of driving time; each time it reaches the end of
// its lap it is back at the sensor.
void SimulatedTrack::drive(int lane, qint64 from, qint64 to) {
    Car& car = m_cars[lane];
    qint64 t = from;
    while (t < to) {
        const qint64 toSensor = car.currentLapMs - car.position;
        if (to - t < toSensor) {
            car.position += to - t;
            return;
        }
        t += toSensor;
        car.position = 0;
        car.currentLapMs = drawLapMs(lane);
        car.passes += 1;
        m_crossings.push_back({t, lane, false});
    }
}

void SimulatedTrack::advanceTo(qint64 nowMs) {
    const Lock lock(m_lock);
    if (nowMs > m_updatedTo) {
        for (int lane = 1; lane <= kLanes; ++lane) {
            if (driving(lane))
                drive(lane, m_updatedTo, nowMs);
        }
        m_updatedTo = nowMs;
    }
    // The drivers' signal is only seen when someone looks: a change takes
    // effect from this moment on.
    m_goSampled = !m_go || m_go();
}

bool SimulatedTrack::pulseActive(int lane, qint64 t) const {
    for (const Pulse& p : m_pulses[lane]) {
        if (t >= p.from && t < p.to)
            return true;
    }
    return false;
}

bool SimulatedTrack::sensorActive(int lane) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return false;
    const qint64 t = now();
    advanceTo(t);
    return sensorAt(lane, t);
}

// The cars must already be brought up to t.
bool SimulatedTrack::sensorAt(int lane, qint64 t) const {
    const Car& car = m_cars[lane];
    return car.stuck || car.position < m_pulseMs || pulseActive(lane, t);
}

double SimulatedTrack::lapFraction(int lane) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return 0.0;
    advanceTo(now());
    const Car& car = m_cars[lane];
    return double(car.position) / double(qMax(1, car.currentLapMs));
}

// ------------------------------------------------------------------- script

void SimulatedTrack::addPulse(qint64 atMs, int lane, int lengthMs) {
    const Lock lock(m_lock);
    if (!validLane(lane) || lengthMs <= 0 || atMs > std::numeric_limits<qint64>::max() - lengthMs)
        return;
    auto& pulses = m_pulses[lane];
    // Pulses that are long over are of no more use.
    const qint64 t = m_updatedTo;
    std::erase_if(pulses, [t](const Pulse& p) { return p.to < t - 60000; });
    pulses.push_back({atMs, atMs + lengthMs});
    m_crossings.push_back({atMs, lane, false});
}

bool SimulatedTrack::loadScript(const QString& text, qint64 originMs, QString* error) {
    const Lock lock(m_lock);
    struct Line {
        qint64 at;
        int lane;
        int length;
    };
    std::vector<Line> lines;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        QString row = rows[i];
        const qsizetype hash = row.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            row.truncate(hash);
        const QStringList fields = row.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        bool ok[3] = {false, false, false};
        Line line{};
        if (fields.size() == 3) {
            line.at = fields[0].toLongLong(&ok[0]);
            line.lane = fields[1].toInt(&ok[1]);
            line.length = fields[2].toInt(&ok[2]);
        }
        // A script spans at most a day; longer times are typing errors.
        constexpr qint64 kDayMs = 24LL * 3600 * 1000;
        if (!ok[0] || !ok[1] || !ok[2] || !validLane(line.lane) || line.length <= 0 ||
            line.length > kDayMs || line.at < 0 || line.at > kDayMs) {
            if (error)
                *error = QStringLiteral("line %1: expected \"t_ms lane pulse_ms\"").arg(i + 1);
            return false;
        }
        lines.push_back(line);
    }
    for (const Line& line : lines)
        addPulse(originMs + line.at, line.lane, line.length);
    return true;
}

void SimulatedTrack::clearLogs() {
    const Lock lock(m_lock);
    m_crossings.clear();
    m_writes.clear();
}
