#pragma once

#include <QtGlobal>

#include <random>

// The random numbers of the start lights' hold; tests install a fixed one.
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
    void randomize() override;
    int random(int range) override;

private:
    std::mt19937 m_engine{5489u};
};

// nullptr puts back the standard source. The caller keeps ownership.
void setRandomSource(RandomSource* source);
RandomSource& randomSource();
