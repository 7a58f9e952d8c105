#include "timing/random_source.h"

#include "timing/clock.h"

void StdRandomSource::randomize() {
    m_engine.seed(quint32(TickCount()));
}

int StdRandomSource::random(int range) {
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
}

namespace {
StdRandomSource g_standard;
RandomSource* g_source = &g_standard;
} // namespace

void setRandomSource(RandomSource* source) {
    g_source = source ? source : &g_standard;
}

RandomSource& randomSource() {
    return *g_source;
}
