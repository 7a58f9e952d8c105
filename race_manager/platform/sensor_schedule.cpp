#include "platform/sensor_schedule.h"

#include <algorithm>

namespace {

// Sorted by start, touching or overlapping spans joined, empty ones dropped.
void join(std::vector<SensorSchedule::Span>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const auto& a, const auto& b) { return a.from < b.from; });
    size_t kept = 0;
    for (const auto& s : spans) {
        if (s.to <= s.from)
            continue;
        if (kept > 0 && s.from <= spans[kept - 1].to)
            spans[kept - 1].to = std::max(spans[kept - 1].to, s.to);
        else
            spans[kept++] = s;
    }
    spans.resize(kept);
}

} // namespace

void SensorSchedule::publish(Table& table) {
    qint64 horizon = table.horizon;
    for (int lane = 1; lane <= Lanes; ++lane) {
        auto& spans = table.spans[lane];
        join(spans);
        if (int(spans.size()) > MaxSpans) {
            horizon = std::min(horizon, spans[MaxSpans].from);
            spans.resize(MaxSpans);
        }
    }
    // Halfway to the horizon: time enough for a new table before it is needed.
    const qint64 refreshAt = table.madeAt + std::max<qint64>(0, horizon - table.madeAt) / 2;

    const int next = 1 - m_current.load(std::memory_order_relaxed);
    Slot& slot = m_slots[next];
    const quint64 seq = slot.seq.load(std::memory_order_relaxed);
    slot.seq.store(seq + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    slot.refreshAt.store(refreshAt, std::memory_order_relaxed);
    slot.go.store(table.go, std::memory_order_relaxed);
    for (int lane = 1; lane <= Lanes; ++lane) {
        const auto& spans = table.spans[lane];
        slot.count[lane].store(int(spans.size()), std::memory_order_relaxed);
        for (size_t i = 0; i < spans.size(); ++i) {
            slot.ends[lane][2 * i].store(spans[i].from, std::memory_order_relaxed);
            slot.ends[lane][2 * i + 1].store(spans[i].to, std::memory_order_relaxed);
        }
    }
    slot.seq.store(seq + 2, std::memory_order_release);
    m_current.store(next, std::memory_order_release);
}

SensorSchedule::Reading SensorSchedule::read(qint64 t) const {
    for (;;) {
        const Slot& slot = m_slots[m_current.load(std::memory_order_acquire)];
        const quint64 seq = slot.seq.load(std::memory_order_acquire);
        if (seq & 1)
            continue; // switched and being refilled: the other one is in force now
        Reading r;
        r.refreshAt = slot.refreshAt.load(std::memory_order_relaxed);
        r.go = slot.go.load(std::memory_order_relaxed);
        for (int lane = 1; lane <= Lanes; ++lane) {
            const int n = std::clamp(slot.count[lane].load(std::memory_order_relaxed), 0, MaxSpans);
            for (int i = 0; i < n; ++i) {
                if (slot.ends[lane][2 * i].load(std::memory_order_relaxed) > t)
                    break;
                if (t < slot.ends[lane][2 * i + 1].load(std::memory_order_relaxed)) {
                    r.active |= quint8(1u << (lane - 1));
                    break;
                }
            }
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.seq.load(std::memory_order_relaxed) == seq)
            return r;
    }
}
