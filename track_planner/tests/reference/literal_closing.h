#pragma once

// The exhaustive closing search written as plainly as it is described: an
// odometer of seven digits, every candidate walked from the start with the
// direction table. It is slow on purpose and serves as the reference that
// the program's search must match exactly (codes, order and gap), in the
// tests and side by side in the benchmark.
//
// Floating-point note: both this loop and the program's search round every
// product before adding it; the build targets no fused multiply-add.

#include "model/closing_codes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

template <class T> struct LiteralOutcome {
    std::array<std::uint8_t, SimpleSearchLength> codes{};
    T gap = 0;
    int ticks = 0; // advances of digit 6
    long long candidates = 0;
};

template <class T>
LiteralOutcome<T> literalClosingSearch(const ClosingStart& s, ExcludedCodes excluded,
                                       const StockKinds* limit = nullptr, int laneFactor = 1) {
    constexpr double Pi = std::numbers::pi;
    T cosTab[64], sinTab[64]; // k = -16 .. 47
    for (int k = -16; k < 48; ++k) {
        cosTab[k + 16] = T(std::cos(k * Pi / 16));
        sinTab[k + 16] = T(std::sin(k * Pi / 16));
    }
    T step[ClosingCodeCount];
    for (int c = 0; c < ClosingCodeCount; ++c)
        step[c] = T(s.steps[size_t(c)]);
    const T pi = T(Pi);
    const T twoPi = T(2 * Pi);
    const T sixteenth = T(Pi / 16);
    const T quarter = T(Pi / 4);
    const T eighth = T(Pi / 8);
    const T x0 = T(s.x0), y0 = T(s.y0), h0 = T(s.h0);
    const T sx = T(s.sx), sy = T(s.sy), sa = T(s.sa);
    const T threshold = T(s.threshold);

    LiteralOutcome<T> out;
    out.gap = (x0 - sx) * (x0 - sx) + (y0 - sy) * (y0 - sy);
    bool anyAllowed = false;
    for (int c = 1; c < ClosingCodeCount; ++c)
        anyAllowed = anyAllowed || !isExcluded(excluded, c);
    if (!anyAllowed)
        return out;

    std::array<std::uint8_t, SimpleSearchLength> d{};
    auto advanceDigit = [&](int i) {
        bool carry = false;
        ++d[size_t(i)];
        if (d[size_t(i)] == ClosingCodeCount) {
            d[size_t(i)] = 1;
            carry = true;
        }
        if (i == 5)
            ++out.ticks;
        // Skipping excluded codes may wrap too; that carries once at most.
        while (isExcluded(excluded, d[size_t(i)])) {
            ++d[size_t(i)];
            if (d[size_t(i)] == ClosingCodeCount) {
                d[size_t(i)] = 1;
                carry = true;
            } else if (i == 5) {
                ++out.ticks;
            }
        }
        return carry;
    };

    bool carryOut = false;
    do {
        bool carry = true;
        for (int i = 0; carry && i < SimpleSearchLength; ++i)
            carry = advanceDigit(i);
        carryOut = carry;
        ++out.candidates;

        if (limit) {
            StockKinds need{};
            for (std::uint8_t code : d) {
                const StockKinds n = ClosingPiecesNeeded(code, laneFactor);
                for (int k = 0; k < StockKindCount; ++k)
                    need[size_t(k)] += n[size_t(k)];
            }
            bool fits = true;
            for (int k = 0; k < StockKindCount; ++k)
                fits = fits && need[size_t(k)] <= (*limit)[size_t(k)];
            if (!fits)
                continue; // the loop condition below still runs
        }

        T x = x0, y = y0, r = h0;
        for (std::uint8_t code : d) {
            if (r >= twoPi)
                r -= twoPi;
            else if (r < 0)
                r += twoPi;
            if (code == 0)
                continue;
            int k = 0;
            if (code <= 3) {
                k = int(std::nearbyint(r * T(16) / pi));
            } else {
                const T sweep =
                    (code == 4 || code == 5 || code == 8 || code == 9) ? quarter : eighth;
                if (code <= 7) {
                    k = int(std::nearbyint((r - sweep / T(2)) / sixteenth));
                    r -= sweep;
                } else {
                    k = int(std::nearbyint((r + sweep / T(2)) / sixteenth));
                    r += sweep;
                }
            }
            x += cosTab[k + 16] * step[code];
            y += sinTab[k + 16] * step[code];
        }
        if (HeadingAccepted(r, sa)) {
            const T gap = (x - sx) * (x - sx) + (y - sy) * (y - sy);
            if (out.gap - gap > T(0.01)) {
                out.gap = gap;
                out.codes = d;
            }
        }
    } while (!carryOut && out.gap >= threshold);
    return out;
}
