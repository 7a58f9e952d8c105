#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// Fixed-capacity list of objects kept by identity. Positions can change
// (delete, exchange), objects never move in memory and are never reused:
// every add makes a fresh object and removed objects stay alive with the
// list, so a reference taken once keeps denoting the same definition.
// The count lives with the owner (BrandCount, PartCount) and is passed in.
template <class T, int Capacity> class SlotList {
public:
    T& operator[](int index) { return *m_slots.at(std::size_t(index)); }
    const T& operator[](int index) const { return *m_slots.at(std::size_t(index)); }

    // The object at a position, in use or not; none when the slot was never filled.
    T* slot(int index) const {
        return index >= 0 && std::size_t(index) < m_slots.size() ? m_slots[std::size_t(index)]
                                                                 : nullptr;
    }

    T* add(int& count) {
        if (count < 0)
            count = 0;
        if (count >= Capacity)
            return nullptr;
        m_owned.push_back(std::make_unique<T>());
        T* fresh = m_owned.back().get();
        if (m_slots.size() <= std::size_t(count))
            m_slots.resize(std::size_t(count) + 1, nullptr);
        m_slots[std::size_t(count)] = fresh;
        ++count;
        return fresh;
    }

    int indexOf(const T* item, int count) const {
        const int n = inUse(count);
        for (int i = 0; i < n; ++i)
            if (m_slots[std::size_t(i)] == item)
                return i;
        return -1;
    }

    [[nodiscard]] bool remove(const T* item, int& count) {
        const int index = indexOf(item, count);
        if (index < 0)
            return false;
        m_slots.erase(m_slots.begin() + index);
        --count;
        return true;
    }

    // Exchanges the positions of two elements in use.
    void exchange(int a, int b) {
        std::swap(m_slots.at(std::size_t(a)), m_slots.at(std::size_t(b)));
    }

private:
    int inUse(int count) const { return count < 0 ? 0 : std::min(count, int(m_slots.size())); }

    std::vector<T*> m_slots;
    std::vector<std::unique_ptr<T>> m_owned;
};
