#include "model/closing_random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Population = 10;
constexpr int Parents = 4;
constexpr int MaxGenerations = 10000;

struct Member {
    RandomGenome codes{};
    double heading = 0;
    double fitness = 0;
};

class Genetic {
public:
    Genetic(const ClosingStart& s, ExcludedCodes excluded, RandomSource& random)
        : m_start(s), m_excluded(excluded), m_random(random) {
        for (int k = -16; k < 48; ++k) {
            m_cos[size_t(k + 16)] = std::cos(k * Pi / 16);
            m_sin[size_t(k + 16)] = std::sin(k * Pi / 16);
        }
    }

    RandomOutcome run() {
        RandomOutcome out;
        for (Member& m : m_members) {
            if (!drawArriving(m)) {
                out.found = false;
                return out;
            }
        }
        int generation = 0;
        do {
            select();
            cross();
            mutate();
            for (int i = Parents; i < Population; ++i) {
                Member& child = m_members[size_t(i)];
                if (!judge(child) && !drawArriving(child)) {
                    out.found = false;
                    return out;
                }
            }
            ++generation;
        } while (generation <= MaxGenerations && !(m_members[0].fitness < m_start.threshold));
        out.codes = m_members[0].codes;
        out.generations = generation;
        return out;
    }

private:
    std::uint8_t drawCode() {
        int code = int(m_random.below(ClosingCodeCount));
        while (isExcluded(m_excluded, code))
            code = (code + 1) % ClosingCodeCount;
        return std::uint8_t(code);
    }

    // Walks the member, stores its heading and fitness; true when it arrives.
    bool judge(Member& m) const {
        double x = m_start.x0, y = m_start.y0, r = m_start.h0;
        int pieces = 0;
        for (std::uint8_t code : m.codes) {
            if (r >= 2 * Pi)
                r -= 2 * Pi;
            else if (r < 0)
                r += 2 * Pi;
            if (code == 0)
                continue;
            ++pieces;
            int k = 0;
            const int turn = ClosingTurnUnits(code);
            if (turn == 0) {
                k = int(std::nearbyint(r * 16 / Pi));
            } else {
                const double sweep = std::abs(turn) == 2 ? Pi / 4 : Pi / 8;
                k = int(std::nearbyint((r + (turn < 0 ? -sweep : sweep) / 2) / (Pi / 16)));
                r += turn < 0 ? -sweep : sweep;
            }
            k = std::clamp(k, -16, 47);
            x += m_cos[size_t(k + 16)] * m_start.steps[code];
            y += m_sin[size_t(k + 16)] * m_start.steps[code];
        }
        m.heading = r;
        const double gap =
            (x - m_start.sx) * (x - m_start.sx) + (y - m_start.sy) * (y - m_start.sy);
        // No pieces is never a perfect answer: it counts as one piece.
        m.fitness = gap * std::max(pieces, 1);
        return HeadingAccepted(r, m_start.sa);
    }

    bool drawArriving(Member& m) {
        for (int tries = 0; tries < MaxRandomRedraws; ++tries) {
            for (std::uint8_t& code : m.codes)
                code = drawCode();
            if (judge(m))
                return true;
        }
        return false;
    }

    void select() {
        for (int i = 0; i < Parents; ++i)
            for (int j = i + 1; j < Population; ++j)
                if (m_members[size_t(j)].fitness < m_members[size_t(i)].fitness)
                    std::swap(m_members[size_t(i)], m_members[size_t(j)]);
    }

    void cross() {
        static constexpr int pairs[Population - Parents][2] = {{0, 1}, {0, 2}, {0, 3},
                                                               {1, 2}, {1, 3}, {2, 3}};
        for (int c = 0; c < Population - Parents; ++c) {
            const RandomGenome& a = m_members[size_t(pairs[c][0])].codes;
            const RandomGenome& b = m_members[size_t(pairs[c][1])].codes;
            RandomGenome& child = m_members[size_t(Parents + c)].codes;
            for (int i = 0; i < RandomSearchLength; ++i)
                child[size_t(i)] = m_random.below(2) == 1 ? a[size_t(i)] : b[size_t(i)];
        }
    }

    void mutate() {
        for (int c = Parents; c < Population; ++c)
            for (std::uint8_t& code : m_members[size_t(c)].codes)
                if (m_random.below(25) == 1)
                    code = drawCode();
    }

    const ClosingStart& m_start;
    ExcludedCodes m_excluded;
    RandomSource& m_random;
    std::array<double, 64> m_cos{}, m_sin{};
    std::array<Member, Population> m_members{};
};

void squeezeAt(RandomGenome& codes, int i) {
    std::copy(codes.begin() + i + 1, codes.end(), codes.begin() + i);
    codes.back() = 0;
}

} // namespace

std::uint32_t ClosingRandom::below(std::uint32_t n) {
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    const std::uint32_t high = std::uint32_t(m_state >> 32);
    return std::uint32_t((std::uint64_t(high) * n) >> 32);
}

RandomOutcome SearchRandom(const ClosingStart& start, ExcludedCodes excluded,
                           RandomSource& random) {
    if (!std::isfinite(start.h0) || !std::isfinite(start.sa))
        return RandomOutcome{{}, false, 0};
    return Genetic(start, excluded, random).run();
}

void SqueezeCodes(RandomGenome& codes) {
    // One pass: after a squeeze the position is not looked at again, so of
    // two neighbouring gaps one stays.
    for (int i = 0; i < RandomSearchLength; ++i)
        if (codes[size_t(i)] == 0)
            squeezeAt(codes, i);
}

bool TidyRandomCodes(RandomGenome& codes, ExcludedCodes excluded) {
    SqueezeCodes(codes);
    auto pairs = [&codes](int from, int into) {
        for (int i = 0; i + 1 < RandomSearchLength; ++i) {
            if (codes[size_t(i)] == from && codes[size_t(i + 1)] == from) {
                codes[size_t(i)] = std::uint8_t(into);
                codes[size_t(i + 1)] = 0;
            }
        }
        SqueezeCodes(codes);
    };
    if (!isExcluded(excluded, 2))
        pairs(3, 2);
    if (!isExcluded(excluded, 1))
        pairs(2, 1);
    bool beep = false;
    if (!isExcluded(excluded, 1)) {
        for (int i = 0; i + 2 < RandomSearchLength; ++i) {
            if (codes[size_t(i)] == 3 && codes[size_t(i + 1)] == 2 && codes[size_t(i + 2)] == 3) {
                codes[size_t(i)] = 1;
                codes[size_t(i + 1)] = codes[size_t(i + 2)] = 0;
                beep = true;
            }
        }
    }
    return beep;
}
