#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <limits>
#include <vector>

// When each lane's sensor of the simulated track is active, from a moment on
// up to a horizon: what the cars will do as long as nobody changes the track.
// One writer at a time (whoever holds the track's lock) publishes a new table;
// any thread reads the table in force without a lock, so a reader never waits
// for a writer, however long the writer is held up. There are two tables: the
// writer fills the one not in force and then switches; a reader that finds
// the table it read rewritten, or no longer in force, reads again, so a read
// never gives a table older than one published before it began.
class SensorSchedule {
public:
    static constexpr int Lanes = 8;
    static constexpr int MaxSpans = 32; // per lane
    static constexpr qint64 Forever = std::numeric_limits<qint64>::max();

    struct Span {
        qint64 from; // the sensor is active in [from, to)
        qint64 to;
    };

    // What a writer builds: spans in any order, overlaps allowed.
    struct Table {
        qint64 madeAt = 0;
        qint64 horizon = 0; // nothing is known from here on
        bool go = true;     // the drivers' signal the table assumed
        std::array<std::vector<Span>, Lanes + 1> spans;
    };

    struct Reading {
        quint8 active = 0; // bit lane-1: the lane's sensor is active
        qint64 refreshAt = std::numeric_limits<qint64>::min(); // time to publish a new table
        bool go = true;
        bool known = false; // t lies before the table's horizon: active can be trusted
    };

    // Sorts and joins each lane's spans in place (allocating nothing); a lane
    // with more than MaxSpans keeps the first ones, and the horizon moves back
    // to where the first one left out begins.
    void publish(Table& table);
    Reading read(qint64 t) const {
        return readPausing(t, [] {});
    }
    // read, with pause() run once the table in force has been picked and
    // before it is read: where a reader may be held up (a test publishes
    // there).
    template <typename Pause> Reading readPausing(qint64 t, Pause&& pause) const {
        for (;;) {
            const int current = m_current.load(std::memory_order_acquire);
            const Slot& slot = m_slots[current];
            const quint64 seq = slot.seq.load(std::memory_order_acquire);
            if (seq & 1)
                continue; // switched and being refilled: the other one is in force now
            pause();
            const Reading r = readSlot(slot, t);
            if (slot.seq.load(std::memory_order_relaxed) == seq &&
                m_current.load(std::memory_order_relaxed) == current)
                return r;
        }
    }

private:
    struct Slot {
        std::atomic<quint64> seq{0}; // odd while the writer fills the slot
        std::atomic<qint64> refreshAt{std::numeric_limits<qint64>::min()};
        std::atomic<qint64> horizon{std::numeric_limits<qint64>::min()};
        std::atomic<bool> go{true};
        std::array<std::atomic<int>, Lanes + 1> count{};
        std::array<std::array<std::atomic<qint64>, 2 * MaxSpans>, Lanes + 1> ends{};
    };
    static Reading readSlot(const Slot& slot, qint64 t);

    std::array<Slot, 2> m_slots{};
    std::atomic<int> m_current{0};
};
