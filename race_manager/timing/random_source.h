#pragma once

#include <QtGlobal>

#include <random>

class Clock;

// The random numbers of the start lights' hold and the heat line-up; tests
// pass a fixed one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Re-seeds from the clock.
    virtual void randomize() = 0;
    // An integer 0 <= r < range.
    virtual int random(int range) = 0;
};

class StdRandomSource : public RandomSource {
public:
    explicit StdRandomSource(const Clock& clock) : m_clock(clock) {}
    void randomize() override;
    int random(int range) override;

private:
    const Clock& m_clock;
    std::mt19937 m_engine{5489u};
};
