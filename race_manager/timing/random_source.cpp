/*
 * Draws uniform integers from a Mersenne Twister that can be re-seeded from the clock.
 */
#include "timing/random_source.h"

#include "platform/clock.h"

void StdRandomSource::randomize() {
    m_engine.seed(quint32(m_clock.nowMs()));
}

int StdRandomSource::random(int range) {
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
}
