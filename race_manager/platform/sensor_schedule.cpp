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
    // Each value is stored with release: a reader that reads one of them
    // also sees the odd sequence number stored before it, and reads again.
    // (No fences: on x86 these are plain stores all the same.)
    constexpr auto release = std::memory_order_release;
    slot.seq.store(seq + 1, std::memory_order_relaxed);
    slot.refreshAt.store(refreshAt, release);
    slot.horizon.store(horizon, release);
    slot.go.store(table.go, release);
    for (int lane = 1; lane <= Lanes; ++lane) {
        const auto& spans = table.spans[lane];
        slot.count[lane].store(int(spans.size()), release);
        for (size_t i = 0; i < spans.size(); ++i) {
            slot.ends[lane][2 * i].store(spans[i].from, release);
            slot.ends[lane][2 * i + 1].store(spans[i].to, release);
        }
    }
    slot.seq.store(seq + 2, std::memory_order_release);
    m_current.store(next, std::memory_order_release);
}

// The writer may be rewriting the slot meanwhile: the caller checks its
// sequence number afterwards and throws a torn reading away. Each value is
// loaded with acquire, so that the check comes after all of them.
SensorSchedule::Reading SensorSchedule::readSlot(const Slot& slot, qint64 t) {
    constexpr auto acquire = std::memory_order_acquire;
    Reading r;
    r.refreshAt = slot.refreshAt.load(acquire);
    r.go = slot.go.load(acquire);
    r.known = t < slot.horizon.load(acquire);
    for (int lane = 1; lane <= Lanes; ++lane) {
        const int n = std::clamp(slot.count[lane].load(acquire), 0, MaxSpans);
        for (int i = 0; i < n; ++i) {
            if (slot.ends[lane][2 * i].load(acquire) > t)
                break;
            if (t < slot.ends[lane][2 * i + 1].load(acquire)) {
                r.active |= quint8(1u << (lane - 1));
                break;
            }
        }
    }
    return r;
}
