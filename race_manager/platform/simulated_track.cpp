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
    for (int lane = 1; lane <= kLanes; ++lane) {
        m_cars[lane].lapMs = DefaultLapMs + 300 * (lane - 1);
        m_table.spans[lane].reserve(4 * SensorSchedule::MaxSpans);
    }
    resetCars();
}

qint64 SimulatedTrack::now() const {
    return m_clock.nowMs();
}

QString SimulatedTrack::description() const {
    return QStringLiteral("simulated track");
}

// ---------------------------------------------------------------- registers

// The polling thread's path: the sensors come from the published schedule,
// without the lock. When the schedule is due for renewal (or the drivers'
// signal changed) and nobody holds the lock, this read renews it; when a
// window holds the lock, the schedule in force still reaches far enough,
// up to its horizon.
SensorSchedule::Reading SimulatedTrack::sensorsAt(qint64 t) {
    SensorSchedule::Reading r = m_schedule.read(t);
    const bool goChanged = r.go != goSignal();
    if ((goChanged || t >= r.refreshAt) && m_lock.try_lock()) {
        // A changed signal counts from now, so the cars are brought up to now
        // (rare: a session starts or stops). Otherwise the schedule only
        // reaches further, from the cars as they stand, with no allocation:
        // nothing here may wait on the memory map that other threads change.
        if (goChanged)
            advanceTo(t);
        publishSchedule(qMax(t, m_updatedTo));
        m_lock.unlock();
        r = m_schedule.read(t);
    }
    if (!r.known)
        m_readsPastHorizon.fetch_add(1, std::memory_order_relaxed);
    return r;
}

quint8 SimulatedTrack::registerAt(quint16 address, quint8 active) const {
    if ((address & ~0x7) == 0x200)
        return address == 0x201 ? gamePort(active) : 0xFF;
    if (address == 0)
        return 0xFF; // no port configured
    switch (address & 3) {
    case 0:
        return m_data.load();
    case 1:
        return statusRegister(active);
    case 2:
        return controlRegister(active);
    default:
        return 0xFF;
    }
}

quint8 SimulatedTrack::in8(quint16 address) {
    if ((address & 3) == 0 && (address & ~0x7) != 0x200)
        return registerAt(address, 0); // the data register needs no sensors
    return registerAt(address, sensorsAt(now()).active);
}

// Every lane of the word at one moment, from one reading of the schedule.
std::optional<quint16> SimulatedTrack::readInputWord(bool parallel, quint16 address) {
    const SensorSchedule::Reading r = sensorsAt(now());
    if (!r.known)
        return std::nullopt;
    if (!parallel)
        return registerAt(address, r.active);
    return quint16(registerAt(quint16(address + 1), r.active) |
                   (registerAt(quint16(address + 2), r.active) << 8));
}

void SimulatedTrack::out8(quint16 address, quint8 value) {
    const Lock lock(m_lock);
    const qint64 t = now();
    advanceTo(t);
    if (m_keepLogs)
        m_writes.push_back({t, address, value});
    if (address == 0 || (address & ~0x7) == 0x200 || (address & 3) != 0)
        return;
    if (m_data.exchange(value) != value)
        changed();
}

// Pin levels with the PC's polarities: status bits 3-6 follow their pins,
// bit 7 (busy) reads inverted; control bits 0, 1 and 3 read inverted, bit 2
// follows its pin.
quint8 SimulatedTrack::statusRegister(quint8 active) const {
    quint8 status = 0x07;
    for (int lane = 1; lane <= 4; ++lane) {
        if (levelHigh(active, lane))
            status |= quint8(0x08 << (lane - 1));
    }
    if (!levelHigh(active, 5))
        status |= 0x80;
    return status;
}

quint8 SimulatedTrack::controlRegister(quint8 active) const {
    // Select-in (bit 3, inverted) is no lane; its line idles like the others.
    quint8 control = m_activeLow.load() ? 0xC0 : 0xC8;
    if (!levelHigh(active, 6))
        control |= 0x01;
    if (!levelHigh(active, 7))
        control |= 0x02;
    if (levelHigh(active, 8))
        control |= 0x04;
    return control;
}

// Buttons 1-4 on bits 4-7; the axis bits read 0.
quint8 SimulatedTrack::gamePort(quint8 active) const {
    quint8 buttons = 0;
    for (int lane = 1; lane <= 4; ++lane) {
        if (levelHigh(active, lane))
            buttons |= quint8(0x10 << (lane - 1));
    }
    return buttons;
}

// active: bit lane-1 set while the lane's sensor is active.
bool SimulatedTrack::levelHigh(quint8 active, int lane) const {
    return ((active >> (lane - 1)) & 1u) != m_activeLow.load();
}

void SimulatedTrack::setSensorsActiveLow(bool activeLow) {
    const Lock lock(m_lock);
    if (m_activeLow.exchange(activeLow) != activeLow)
        changed();
}

// ------------------------------------------------------------------- wiring

void SimulatedTrack::setWiring(bool oneOutputPerLane, int laneCount) {
    const Lock lock(m_lock);
    advanceTo(now());
    m_perLane = oneOutputPerLane;
    m_wiredLanes = qBound(1, laneCount, kLanes);
    changed();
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
    changed();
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
    changed();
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
    changed();
}

void SimulatedTrack::jumpStart(int lane) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return;
    const qint64 t = now();
    advanceTo(t);
    Car& car = m_cars[lane];
    car.position = 0; // its nose just over the sensor
    logCrossing({t, lane, true});
    changed();
}

void SimulatedTrack::bounce(int lane, int count, int gapMs) {
    const Lock lock(m_lock);
    const qint64 t = now();
    for (int i = 0; i < count; ++i)
        addPulse(t + qint64(i) * (kBounceLengthMs + qMax(1, gapMs)), lane, kBounceLengthMs);
}

void SimulatedTrack::setSensorStuck(int lane, bool stuck) {
    const Lock lock(m_lock);
    if (!validLane(lane))
        return;
    advanceTo(now());
    m_cars[lane].stuck = stuck;
    changed();
}

void SimulatedTrack::setJitterMs(int ms) {
    const Lock lock(m_lock);
    advanceTo(now());
    m_jitterMs = qMax(0, ms);
    changed();
}

int SimulatedTrack::jitterMs() const {
    const Lock lock(m_lock);
    return m_jitterMs;
}

void SimulatedTrack::setSeed(quint32 seed) {
    const Lock lock(m_lock);
    advanceTo(now());
    m_seed = seed;
    changed();
}

void SimulatedTrack::setPulseMs(int ms) {
    const Lock lock(m_lock);
    advanceTo(now());
    m_pulseMs = qMax(1, ms);
    changed();
}

int SimulatedTrack::pulseMs() const {
    const Lock lock(m_lock);
    return m_pulseMs;
}

void SimulatedTrack::setGridGapMs(int ms) {
    const Lock lock(m_lock);
    m_gridGapMs = qMax(1, ms); // counts from the next reset of the cars
}

int SimulatedTrack::passes(int lane) {
    const Lock lock(m_lock);
    advanceTo(now());
    return validLane(lane) ? m_cars[lane].passes : 0;
}

void SimulatedTrack::setDriversGo(std::function<bool()> go) {
    const Lock lock(m_lock);
    advanceTo(now());
    m_go = std::move(go);
    m_goSampled = goSignal();
    changed();
}

void SimulatedTrack::setOnChange(std::function<void()> changed) {
    const Lock lock(m_lock);
    m_onChange = std::move(changed);
}

bool SimulatedTrack::driving(int lane) const {
    const Car& car = m_cars[lane];
    return !car.stopped && lanePowered(lane) && m_goSampled;
}

// A lap's length depends only on the settings and the lap's number, so the
// schedule can tell the laps to come before the cars drive them.
int SimulatedTrack::lapLengthMs(int lane, quint64 lapNumber) const {
    const int base = m_cars[lane].lapMs;
    if (m_jitterMs == 0)
        return base;
    // splitmix64 of seed, lane and lap
    quint64 z = (quint64(m_seed) << 32) ^ (quint64(lane) << 56) ^ lapNumber;
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const int span = 2 * m_jitterMs + 1;
    const int jitter = int(z % quint64(span)) - m_jitterMs;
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
        car.lapNumber += 1;
        car.currentLapMs = lapLengthMs(lane, car.lapNumber);
        car.passes += 1;
        logCrossing({t, lane, false});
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
    const bool go = goSignal();
    if (go != m_goSampled) {
        m_goSampled = go;
        publishSchedule(m_updatedTo);
    }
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
    logCrossing({atMs, lane, false});
    changed();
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

const std::vector<SimulatedTrack::Crossing>& SimulatedTrack::crossings() {
    const Lock lock(m_lock);
    advanceTo(now());
    return m_crossings;
}

void SimulatedTrack::setKeepLogs(bool keep) {
    const Lock lock(m_lock);
    advanceTo(now()); // what was driven before counts as before
    m_keepLogs = keep;
    if (!keep)
        clearLogs();
}

void SimulatedTrack::logCrossing(const Crossing& crossing) {
    if (m_keepLogs)
        m_crossings.push_back(crossing);
}

void SimulatedTrack::clearLogs() {
    const Lock lock(m_lock);
    m_crossings.clear();
    m_writes.clear();
}

// ----------------------------------------------------------------- schedule

void SimulatedTrack::changed() {
    publishSchedule(m_updatedTo);
    if (m_onChange)
        m_onChange();
}

// From `from` on, with the cars as they stood at m_updatedTo (<= from) and
// as they will drive as long as nothing changes. The table is reused, so
// that a publication allocates nothing once the track has run a while.
void SimulatedTrack::publishSchedule(qint64 from) {
    SensorSchedule::Table& table = m_table;
    table.madeAt = from;
    table.horizon = from + ScheduleHorizonMs;
    table.go = m_goSampled;
    for (int lane = 1; lane <= kLanes; ++lane) {
        table.spans[lane].clear();
        addSensorSpans(lane, table);
    }
    m_schedule.publish(table);
}

void SimulatedTrack::addSensorSpans(int lane, SensorSchedule::Table& table) const {
    auto& spans = table.spans[lane];
    const qint64 t = table.madeAt;
    const Car& car = m_cars[lane];
    if (car.stuck)
        spans.push_back({t, SensorSchedule::Forever});
    for (const Pulse& p : m_pulses[lane]) {
        if (p.to > t && p.from < table.horizon)
            spans.push_back({p.from, p.to});
    }
    if (!driving(lane)) {
        if (car.position < m_pulseMs)
            spans.push_back({t, SensorSchedule::Forever}); // parked over the sensor
        return;
    }
    // The pass the car was in at m_updatedTo, then each lap to come.
    qint64 lapStart = m_updatedTo - car.position;
    qint64 lapMs = car.currentLapMs;
    quint64 number = car.lapNumber;
    while (lapStart < table.horizon) {
        if (lapStart + m_pulseMs > t)
            spans.push_back({lapStart, lapStart + m_pulseMs});
        lapStart += lapMs;
        lapMs = lapLengthMs(lane, ++number);
    }
}

SimulatedTrack::View SimulatedTrack::look() {
    const Lock lock(m_lock);
    const qint64 t = now();
    advanceTo(t);
    View v;
    v.data = m_data.load();
    for (int lane = 1; lane <= kLanes; ++lane) {
        const Car& car = m_cars[lane];
        v.lanes[lane] = {(m_data.load() & powerBit(lane)) != 0, sensorAt(lane, t),
                         double(car.position) / double(qMax(1, car.currentLapMs)), car.passes};
        v.moving = v.moving || driving(lane);
        for (const Pulse& p : m_pulses[lane])
            v.moving = v.moving || p.to > t;
    }
    for (int k = 1; k <= 5; ++k)
        v.lamps[k] = redLamp(k);
    v.lamps[0] = greenLamp();
    return v;
}
