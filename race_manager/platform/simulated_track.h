#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/port_io.h"
#include "platform/sensor_schedule.h"

class Clock;

// A slot-car track behind the PC's port registers, for a person without the
// hardware and for tests. It answers the parallel port (data, status and
// control registers at any base: the register is the address's low two
// bits) and the game port (0x200-0x207), with the PC's bit polarities, so
// the sensor decoding is exercised exactly as with real hardware.
//
// Per lane a car laps at its lap time (with some jitter) while its lane has
// power, decoded from the data-register writes, and its driver drives; each
// pass puts the car over the sensor for a short pulse. The drivers drive
// while the go signal says so (by default: always); the program wires it to
// "the timing runs", so that cars wait on the grid during the start lights.
//
// It can also put a car on the sensor before the start (a jump start),
// bounce a contact, hold a sensor stuck, stop a car, and replay a script of
// timed pulses. It follows a clock: the steady clock for a person, a manual
// clock in tests. The windows look at it and drive it under the track's lock;
// the polling thread reads the sensors without it, from a schedule of what
// the cars will do that every change publishes (SensorSchedule), so it never
// waits for a window's thread that holds the lock.
class SimulatedTrack : public PortIO {
public:
    // clock: the clock to follow (the caller keeps it).
    explicit SimulatedTrack(Clock& clock);

    // A sensor register read past the schedule's horizon (a window has held
    // the track's lock that long) reads idle; readInputWord says it cannot
    // tell instead, and both count it.
    quint8 in8(quint16 address) override;
    std::optional<quint16> readInputWord(bool parallel, quint16 address) override;
    void out8(quint16 address, quint8 value) override;
    QString description() const override;
    quint64 readsPastHorizon() const { return m_readsPastHorizon.load(); }

    // --- Wiring -----------------------------------------------------------
    // One power output per lane (bit k-1 powers lane k) or one common output
    // (bit 0 powers every lane); laneCount places the lamps on the free bits.
    void setWiring(bool oneOutputPerLane, int laneCount);
    bool oneOutputPerLane() const { return m_perLane; }
    // Sensors that pull their line low (use "Invert Input") instead of high.
    void setSensorsActiveLow(bool activeLow) override;
    bool sensorsActiveLow() const { return m_activeLow.load(); }

    // --- Cars -------------------------------------------------------------
    // What a person gets: laps a little apart from lane to lane, all longer
    // than the usual five-second sensor reset delay even at the most jitter,
    // so that no crossing falls inside the hold-off of the one before.
    static constexpr int DefaultLapMs = 6000;  // lane 1; each further lane 300 ms more
    static constexpr int PersonJitterMs = 250; // the program's track; tests keep 0
    void setLapTimeMs(int lane, int ms);
    int lapTimeMs(int lane) const;
    // Each lap's jitter follows from the seed, the lane and the lap's number.
    void setJitterMs(int ms);
    int jitterMs() const;
    void setSeed(quint32 seed);
    // How long a passing car holds the sensor.
    void setPulseMs(int ms);
    int pulseMs() const;
    // Driving time from the grid to the sensor.
    void setGridGapMs(int ms);
    // When the drivers drive (besides their lane having power). The signal
    // is sampled at each access, and a change counts from there; the polling
    // thread samples it too, so it must be safe to call from any thread. Set
    // it before the polling thread runs.
    void setDriversGo(std::function<bool()> go);
    // A stopped car stays where it is (deslotted, or taken off by hand).
    void setCarStopped(int lane, bool stopped);
    bool carStopped(int lane) const;
    // Puts every car back on the grid, just before its sensor.
    void resetCars();
    // The car creeps forward now and stops over its sensor, where it waits
    // until its driver may drive: a jump start.
    void jumpStart(int lane);
    // A bouncing contact: count short pulses of 1 ms, gapMs apart, from now.
    void bounce(int lane, int count = 3, int gapMs = 2);
    // The sensor reads active whatever the car does.
    void setSensorStuck(int lane, bool stuck);

    // --- Script -----------------------------------------------------------
    // A pulse on a lane's sensor at an absolute clock time.
    void addPulse(qint64 atMs, int lane, int lengthMs);
    // Lines "t_ms lane pulse_ms" (times from originMs, up to a day; '#'
    // starts a comment; blank lines skipped). On a bad line nothing is added and error says
    // which line.
    bool loadScript(const QString& text, qint64 originMs, QString* error);

    // --- What a window shows (brought up to the clock first) --------------
    quint8 dataByte() const { return m_data.load(); }
    bool lanePowered(int lane) const;
    bool sensorActive(int lane);
    bool redLamp(int k) const; // k = 1..5
    bool greenLamp() const;
    double lapFraction(int lane); // 0 at the sensor .. 1 a lap later
    int passes(int lane);         // times the car has passed its sensor

    // All of the above at one moment, under one hold of the lock.
    struct LaneView {
        bool powered = false;
        bool sensor = false;
        double fraction = 0.0;
        int passes = 0;
    };
    struct View {
        std::array<LaneView, 9> lanes{};
        std::array<bool, 6> lamps{}; // green 0, reds 1..5
        quint8 data = 0;
        // Something changes with time alone: a car drives, or a pulse is to
        // come or under way. Otherwise only a call here changes the track.
        bool moving = false;
    };
    View look();
    // Called after each change made through this object (not the passing of
    // time), on the thread that made it and under the track's lock: it
    // should only take note. A window uses it to rest while nothing moves.
    void setOnChange(std::function<void()> changed);

    // --- Logs -------------------------------------------------------------
    // What the track did, kept only when asked (tests and the bench tools):
    // a program running for days would grow them without end.
    void setKeepLogs(bool keep);
    struct Crossing {
        qint64 atMs; // the moment the sensor went active
        int lane;
        bool jump; // a jump start rather than a pass
    };
    // Brought up to the clock first.
    const std::vector<Crossing>& crossings();
    struct Write {
        qint64 atMs;
        quint16 address;
        quint8 value;
    };
    const std::vector<Write>& writes() const { return m_writes; }
    void clearLogs();

    // Brings the cars up to the given time (in8 and out8 do it themselves).
    void advanceTo(qint64 nowMs);

    // How far ahead a published schedule reaches: the polling thread reads
    // on that long while a window's thread holds the lock.
    static constexpr qint64 ScheduleHorizonMs = 10000;

private:
    struct Car {
        int lapMs = DefaultLapMs;
        int currentLapMs = DefaultLapMs;
        qint64 position = 0;   // ms of driving since the sensor, < currentLapMs
        quint64 lapNumber = 0; // laps begun since the track was made
        bool stopped = false;
        bool stuck = false;
        int passes = 0;
    };
    struct Pulse {
        qint64 from;
        qint64 to;
    };

    qint64 now() const;
    // The sensors at t from the schedule, renewing it first when it is due
    // and nobody holds the lock.
    SensorSchedule::Reading sensorsAt(qint64 t);
    quint8 registerAt(quint16 address, quint8 active) const;
    bool driving(int lane) const;
    bool sensorAt(int lane, qint64 t) const;
    bool pulseActive(int lane, qint64 t) const;
    void drive(int lane, qint64 from, qint64 to);
    int lapLengthMs(int lane, quint64 lapNumber) const;
    void changed();                             // republishes the schedule and tells the window
    void logCrossing(const Crossing& crossing); // when the logs are kept
    void publishSchedule(qint64 from);
    void addSensorSpans(int lane, SensorSchedule::Table& table) const;
    bool goSignal() const { return !m_go || m_go(); }
    quint8 statusRegister(quint8 active) const;
    quint8 controlRegister(quint8 active) const;
    quint8 gamePort(quint8 active) const;
    bool levelHigh(quint8 active, int lane) const;
    quint8 powerBit(int lane) const;
    quint8 laneMask() const;

    using Lock = std::lock_guard<std::recursive_mutex>;
    mutable std::recursive_mutex m_lock;
    Clock& m_clock;
    qint64 m_updatedTo;
    std::array<Car, 9> m_cars{};
    std::array<std::vector<Pulse>, 9> m_pulses{};
    bool m_keepLogs = false;
    std::vector<Crossing> m_crossings;
    std::vector<Write> m_writes;
    std::atomic<quint64> m_readsPastHorizon{0};
    std::function<bool()> m_go;
    std::function<void()> m_onChange;
    SensorSchedule m_schedule;
    SensorSchedule::Table m_table; // under the lock; kept for its storage
    quint32 m_seed = 2001u;
    std::atomic<quint8> m_data{0};
    bool m_perLane = false;
    int m_wiredLanes = 8;
    std::atomic<bool> m_activeLow{false};
    bool m_goSampled = true;
    int m_jitterMs = 0;
    int m_pulseMs = 30;
    int m_gridGapMs = 400;
};
