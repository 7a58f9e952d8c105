#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <vector>

// One change of the input word, stamped when the polling thread saw it.
struct InputSample {
    qint64 tick; // clock milliseconds of the read that saw the new word
    quint16 word;
};

// Why the timing may have missed a crossing for a while.
enum class GapCause {
    NotRead,  // no read of the sensors for longer than the shortest pulse
    QueueFull // the sweep fell so far behind that changes could not be queued
};

// A stretch of clock time in which a crossing could have passed unseen.
struct ReadGap {
    qint64 fromTick; // the last moment the sensors were known
    qint64 toTick;   // the moment they were known again
    GapCause cause = GapCause::NotRead;
};

// The hand-over from the polling thread to the user-interface thread: one
// thread puts, one thread takes, neither ever waits for the other. When the
// taker has fallen a whole ring behind, put refuses the item (a chattering
// input cannot eat the memory) and counts it. The slots are made once: put
// allocates nothing.
template <typename T, size_t N> class SpscRing {
public:
    static constexpr size_t Capacity = N;

    SpscRing() : m_slots(std::make_unique<T[]>(Capacity)) {}

    bool put(const T& item) {
        const size_t head = m_head.load(std::memory_order_relaxed);
        if (head - m_tail.load(std::memory_order_acquire) >= Capacity) {
            m_refused.fetch_add(1, std::memory_order_relaxed);
            return false;
        }
        m_slots[head % Capacity] = item;
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

    // Everything put so far, oldest first.
    std::vector<T> takeAll() {
        const size_t tail = m_tail.load(std::memory_order_relaxed);
        const size_t head = m_head.load(std::memory_order_acquire);
        std::vector<T> taken;
        taken.reserve(head - tail);
        for (size_t i = tail; i != head; ++i)
            taken.push_back(m_slots[i % Capacity]);
        m_tail.store(head, std::memory_order_release);
        return taken;
    }

    quint64 refused() const { return m_refused.load(std::memory_order_relaxed); }

private:
    std::unique_ptr<T[]> m_slots;
    std::atomic<size_t> m_head{0}; // written by the putting thread only
    std::atomic<size_t> m_tail{0}; // written by the taking thread only
    std::atomic<quint64> m_refused{0};
};

using SampleRing = SpscRing<InputSample, size_t(1) << 16>;
// Gaps are rare: a few dozen waiting is already a machine that barely runs.
using GapRing = SpscRing<ReadGap, 64>;
