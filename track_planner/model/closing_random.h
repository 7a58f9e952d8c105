#pragma once

#include "model/closing_codes.h"

#include <array>
#include <cstdint>

// Source of the random search's draws: an integer from 0 to n - 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t below(std::uint32_t n) = 0;
};

// The program's generator: a 64-bit linear congruential generator taking the
// high 32 bits. It starts from the same seed at every start of the program
// and is never reseeded, so a run of searches repeats from start to start;
// tests give their own seed.
class ClosingRandom : public RandomSource {
public:
    static constexpr std::uint64_t ProgramSeed = 20010101;
    explicit ClosingRandom(std::uint64_t seed = ProgramSeed) : m_state(seed) {}
    std::uint32_t below(std::uint32_t n) override;

private:
    std::uint64_t m_state;
};

using RandomGenome = std::array<std::uint8_t, RandomSearchLength>;

struct RandomOutcome {
    RandomGenome codes{};
    bool found = true; // false when no sequence of allowed codes arrives
    int generations = 0;
};

// Draws before the search gives up on one sequence whose end heading never
// arrives with the start heading (the allowed pieces cannot turn that way).
constexpr int MaxRandomRedraws = 100000;

// The genetic search over sequences of ten codes (code 0 is no piece): ten
// members, the four fittest kept and crossed in pairs, children mutated and
// redrawn until their heading arrives; fitness is the squared gap times the
// number of pieces, an empty sequence counting as one piece. Ends after
// 10000 generations or when the fittest is within the threshold.
RandomOutcome SearchRandom(const ClosingStart& start, ExcludedCodes excluded, RandomSource& random);

// The passes that tidy the random search's answer: gaps squeezed out, two
// Quarter Straights made a Half (when Half Straights are allowed), two Half
// Straights a Standard one, and Quarter, Half, Quarter a Standard Straight
// (when Standard Straights are allowed). True when the last pass changed
// something (the program beeps then).
void SqueezeCodes(RandomGenome& codes);
bool TidyRandomCodes(RandomGenome& codes, ExcludedCodes excluded);
