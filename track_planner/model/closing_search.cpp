#include "model/closing_search.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int PrefixDigits = 4;
constexpr int OuterDigits = SimpleSearchLength - PrefixDigits;
constexpr int MaxUnits = 2 * SimpleSearchLength; // |total turn| in pi/8

// One exact heading value the walk can reach, with what each code does from
// it: the move (already multiplied out) and the heading after it.
template <class T> struct Heading {
    T r = 0;
    std::array<int, ClosingCodeCount> next{};
    std::array<T, ClosingCodeCount> dx{};
    std::array<T, ClosingCodeCount> dy{};
    // Whether the heading, after z pieces of code 0, arrives (z = 0..7).
    std::array<bool, SimpleSearchLength + 1> accepted{};
};

// A walk of the first four digits.
template <class T> struct Prefix {
    T x, y;
    int heading;
    int units;
    std::array<std::uint8_t, StockKindCount> need;
};

template <class T> class Exhaustive {
public:
    Exhaustive(const ClosingStart& s, ExcludedCodes excluded, const StockKinds* limit,
               int laneFactor, const ClosingProgress& progress)
        : m_excluded(excluded), m_limit(limit), m_laneFactor(laneFactor), m_progress(progress) {
        for (int k = -16; k < 48; ++k) {
            m_cos[size_t(k + 16)] = T(std::cos(k * Pi / 16));
            m_sin[size_t(k + 16)] = T(std::sin(k * Pi / 16));
        }
        for (int c = 0; c < ClosingCodeCount; ++c)
            m_step[size_t(c)] = T(s.steps[size_t(c)]);
        m_x0 = T(s.x0);
        m_y0 = T(s.y0);
        m_h0 = T(s.h0);
        m_sx = T(s.sx);
        m_sy = T(s.sy);
        m_sa = T(s.sa);
        m_threshold = T(s.threshold);
        m_best = gapAt(m_x0, m_y0);
        for (int c = 1; c < ClosingCodeCount; ++c)
            if (!isExcluded(excluded, c))
                m_allowed.push_back(std::uint8_t(c));
        for (int u = -MaxUnits; u <= MaxUnits; ++u) {
            const double off = std::remainder(s.h0 + u * Pi / 8 - s.sa, 2 * Pi);
            // Wider than the acceptance test (0.01) so that rounding in the
            // walk can never hide an accepted sequence.
            m_turnPasses[size_t(u + MaxUnits)] = std::fabs(off) < 0.02;
        }
        m_finite = std::isfinite(s.x0) && std::isfinite(s.y0) && std::isfinite(s.h0) &&
                   std::isfinite(s.sx) && std::isfinite(s.sy) && std::isfinite(s.sa);
    }

    ExhaustiveOutcome run() {
        if (!m_allowed.empty() && m_finite) {
            buildHeadings();
            if (!shortSequences())
                longSequences();
        }
        ExhaustiveOutcome out;
        out.codes = m_bestCodes;
        out.gap = double(m_best);
        return out;
    }

private:
    T gapAt(T x, T y) const { return (x - m_sx) * (x - m_sx) + (y - m_sy) * (y - m_sy); }

    // The walk's step from heading r with one code, as the plain search
    // does it.
    void stepFrom(T r, int code, T& dx, T& dy, T& after) const {
        const T twoPi = T(2 * Pi);
        if (r >= twoPi)
            r -= twoPi;
        else if (r < 0)
            r += twoPi;
        dx = dy = 0;
        after = r;
        if (code == 0)
            return;
        int k = 0;
        if (code <= 3) {
            k = int(std::nearbyint(r * T(16) / T(Pi)));
        } else {
            const int turn = ClosingTurnUnits(code);
            const T sweep = (turn == 2 || turn == -2) ? T(Pi / 4) : T(Pi / 8);
            if (turn < 0) {
                k = int(std::nearbyint((r - sweep / T(2)) / T(Pi / 16)));
                after = r - sweep;
            } else {
                k = int(std::nearbyint((r + sweep / T(2)) / T(Pi / 16)));
                after = r + sweep;
            }
        }
        dx = m_cos[size_t(k + 16)] * m_step[size_t(code)];
        dy = m_sin[size_t(k + 16)] * m_step[size_t(code)];
    }

    int headingId(T r) {
        const auto found = m_ids.find(r);
        if (found != m_ids.end())
            return found->second;
        const int id = int(m_headings.size());
        m_ids.emplace(r, id);
        Heading<T> h;
        h.r = r;
        h.next.fill(-1);
        T z = r;
        for (int n = 0; n <= SimpleSearchLength; ++n) {
            h.accepted[size_t(n)] = HeadingAccepted(z, m_sa);
            T dx, dy;
            stepFrom(z, 0, dx, dy, z);
        }
        m_headings.push_back(h);
        return id;
    }

    // Every heading reachable in up to seven allowed pieces.
    void buildHeadings() {
        std::vector<int> frontier{headingId(m_h0)};
        for (int depth = 0; depth < SimpleSearchLength; ++depth) {
            std::vector<int> nextFrontier;
            for (int id : frontier) {
                for (std::uint8_t code : m_allowed) {
                    if (m_headings[size_t(id)].next[code] >= 0)
                        continue;
                    T dx, dy, after;
                    stepFrom(m_headings[size_t(id)].r, code, dx, dy, after);
                    const size_t before = m_headings.size();
                    const int to = headingId(after);
                    Heading<T>& h = m_headings[size_t(id)];
                    h.next[code] = to;
                    h.dx[code] = dx;
                    h.dy[code] = dy;
                    if (m_headings.size() > before)
                        nextFrontier.push_back(to);
                }
            }
            frontier.swap(nextFrontier);
        }
    }

    bool fits(const std::array<std::uint8_t, StockKindCount>& a, const StockKinds& b) const {
        for (int k = 0; k < StockKindCount; ++k)
            if (a[size_t(k)] + b[size_t(k)] > (*m_limit)[size_t(k)])
                return false;
        return true;
    }

    // Judges one walked candidate; true when the search is over.
    bool judge(T x, T y, int heading, int zeros, const std::uint8_t* codes, int length) {
        if (m_headings[size_t(heading)].accepted[size_t(zeros)]) {
            const T gap = gapAt(x, y);
            if (m_best - gap > T(0.01)) {
                m_best = gap;
                m_bestCodes.fill(0);
                for (int i = 0; i < length; ++i)
                    m_bestCodes[size_t(i)] = codes[i];
            }
        }
        return !(m_best >= m_threshold);
    }

    // Sequences of one to four pieces, walked in full, in order. Also fills
    // the table of four-piece walks. True when the search is over.
    bool shortSequences() {
        const int m = int(m_allowed.size());
        for (int length = 1; length <= PrefixDigits; ++length) {
            int total = 1;
            for (int i = 0; i < length; ++i)
                total *= m;
            for (int index = 0; index < total; ++index) {
                std::array<std::uint8_t, PrefixDigits> codes{};
                Prefix<T> p{m_x0, m_y0, 0, 0, {}};
                int heading = m_ids.at(m_h0);
                for (int i = 0, rest = index; i < length; ++i, rest /= m) {
                    const std::uint8_t code = m_allowed[size_t(rest % m)];
                    codes[size_t(i)] = code;
                    const Heading<T>& h = m_headings[size_t(heading)];
                    p.x += h.dx[code];
                    p.y += h.dy[code];
                    heading = h.next[code];
                    p.units += ClosingTurnUnits(code);
                    const StockKinds n = ClosingPiecesNeeded(code, m_laneFactor);
                    for (int k = 0; k < StockKindCount; ++k)
                        p.need[size_t(k)] = std::uint8_t(p.need[size_t(k)] + n[size_t(k)]);
                }
                p.heading = heading;
                if (length == PrefixDigits)
                    m_prefixes.push_back(p);
                if (m_limit && !fits(p.need, StockKinds{})) {
                    if (!(m_best >= m_threshold))
                        return true;
                    continue;
                }
                if (judge(p.x, p.y, heading, SimpleSearchLength - length, codes.data(), length))
                    return true;
            }
        }
        return false;
    }

    // Advances one digit of the upper odometer the way the plain search
    // does; true on a carry.
    bool advance(std::array<std::uint8_t, OuterDigits>& e, int i) {
        const int digit = PrefixDigits + i;
        bool carry = false;
        if (++e[size_t(i)] == ClosingCodeCount) {
            e[size_t(i)] = 1;
            carry = true;
        }
        tick(digit);
        // Skipping excluded codes may wrap too; that carries once at most.
        while (isExcluded(m_excluded, e[size_t(i)])) {
            if (++e[size_t(i)] == ClosingCodeCount) {
                e[size_t(i)] = 1;
                carry = true;
            } else {
                tick(digit);
            }
        }
        return carry;
    }

    void tick(int digit) {
        if (digit != 5)
            return;
        ++m_ticks;
        if (m_progress)
            m_progress(m_ticks);
    }

    // Sequences of five to seven pieces: the upper digits run as an odometer
    // and, for each of their settings, the four-piece walks whose turn can
    // still arrive are finished with the upper digits' pieces.
    void longSequences() {
        std::vector<std::vector<int>> passing(size_t(4 * OuterDigits + 1));
        for (int u = -2 * OuterDigits; u <= 2 * OuterDigits; ++u)
            for (size_t p = 0; p < m_prefixes.size(); ++p)
                if (m_turnPasses[size_t(m_prefixes[p].units + u + MaxUnits)])
                    passing[size_t(u + 2 * OuterDigits)].push_back(int(p));

        const int m = int(m_allowed.size());
        std::array<std::uint8_t, OuterDigits> e{};
        for (;;) {
            bool carry = true;
            for (int i = 0; carry && i < OuterDigits; ++i)
                carry = advance(e, i);
            if (carry)
                return; // every sequence was tried
            int outer = 0;
            int units = 0;
            StockKinds need{};
            while (outer < OuterDigits && e[size_t(outer)] != 0) {
                units += ClosingTurnUnits(e[size_t(outer)]);
                const StockKinds n = ClosingPiecesNeeded(e[size_t(outer)], m_laneFactor);
                for (int k = 0; k < StockKindCount; ++k)
                    need[size_t(k)] += n[size_t(k)];
                ++outer;
            }
            const int zeros = OuterDigits - outer;
            for (int p : passing[size_t(units + 2 * OuterDigits)]) {
                const Prefix<T>& pre = m_prefixes[size_t(p)];
                if (m_limit && !fits(pre.need, need))
                    continue;
                T x = pre.x;
                T y = pre.y;
                int heading = pre.heading;
                for (int i = 0; i < outer; ++i) {
                    const Heading<T>& h = m_headings[size_t(heading)];
                    const std::uint8_t code = e[size_t(i)];
                    x += h.dx[code];
                    y += h.dy[code];
                    heading = h.next[code];
                }
                if (!m_headings[size_t(heading)].accepted[size_t(zeros)])
                    continue;
                const T gap = gapAt(x, y);
                if (m_best - gap > T(0.01)) {
                    m_best = gap;
                    m_bestCodes.fill(0);
                    for (int i = 0, rest = p; i < PrefixDigits; ++i, rest /= m)
                        m_bestCodes[size_t(i)] = m_allowed[size_t(rest % m)];
                    for (int i = 0; i < outer; ++i)
                        m_bestCodes[size_t(PrefixDigits + i)] = e[size_t(i)];
                    if (!(m_best >= m_threshold))
                        return;
                }
            }
        }
    }

    ExcludedCodes m_excluded;
    const StockKinds* m_limit;
    int m_laneFactor;
    const ClosingProgress& m_progress;
    std::array<T, 64> m_cos{}, m_sin{};
    std::array<T, ClosingCodeCount> m_step{};
    T m_x0, m_y0, m_h0, m_sx, m_sy, m_sa, m_threshold, m_best;
    bool m_finite = false;
    std::vector<std::uint8_t> m_allowed;
    std::array<bool, 2 * MaxUnits + 1> m_turnPasses{};
    std::map<T, int> m_ids;
    std::vector<Heading<T>> m_headings;
    std::vector<Prefix<T>> m_prefixes;
    std::array<std::uint8_t, SimpleSearchLength> m_bestCodes{};
    int m_ticks = 0;
};

} // namespace

ExhaustiveOutcome SearchSimple(const ClosingStart& start, ExcludedCodes excluded,
                               const ClosingProgress& progress) {
    return Exhaustive<float>(start, excluded, nullptr, 1, progress).run();
}

ExhaustiveOutcome SearchWithStock(const ClosingStart& start, ExcludedCodes excluded,
                                  const StockKinds* limit, int laneFactor,
                                  const ClosingProgress& progress) {
    return Exhaustive<double>(start, excluded, limit, laneFactor, progress).run();
}
