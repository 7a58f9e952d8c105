/*
 * Tests the searches that find pieces to join the end of a circuit to its start. A circuit is
 * reduced to a ClosingStart, and a search turns that into piece codes and a remaining gap.
 * CloseSimple, CloseWithStock and CloseRandom go from circuit to codes and may append an
 * adaptation chicane on the way, but the closing pieces themselves go in only through
 * AppendClosingPieces. The simple and stock searches must match a plain loop over the candidates
 * exactly. The random search is judged by its results and by repeating a seed.
 */
#include "circuit_test_support.h"
#include "model/closing.h"
#include "model/track_list.h"
#include "reference/literal_closing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Bit n of the mask excludes code n, so zero leaves codes 1 to 11 allowed.
constexpr ExcludedCodes NoneExcluded = 0;

struct P {
    int type, mirror;
};

// The list must hold at least one piece, because piece 1 is marked fixed before the layout.
TCircuit chain(std::vector<P> pieces, int brand = BrandNinco, int laneFactor = 1) {
    TCircuit c(1600, 1000);
    c.LaneFactor = std::uint8_t(laneFactor);
    for (P p : pieces)
        c.AppendPiece(std::uint8_t(p.type), std::uint8_t(p.mirror), std::uint8_t(brand));
    c.Piece(1).Fixed = 1;
    c.Relayout(0);
    return c;
}

// Each curve turns 45 degrees: four make a half-circle, eight a full turn.
std::vector<P> rightCurves(int n) {
    return std::vector<P>(size_t(n), P{StandardCurve, 0});
}

std::vector<P> join(std::initializer_list<std::vector<P>> parts) {
    std::vector<P> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Code 0 stands for no piece in that place. Dropping the zeros keeps the order of the rest, so
// expected answers can be written without padding.
std::vector<std::uint8_t> nonZero(const std::vector<std::uint8_t>& codes) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t c : codes)
        if (c)
            out.push_back(c);
    return out;
}

std::vector<std::uint8_t> codesOf(const std::array<std::uint8_t, SimpleSearchLength>& a) {
    return nonZero(std::vector<std::uint8_t>(a.begin(), a.end()));
}

const P S{StandardStraight, 0};
const P Q{QuarterStraight, 0};

} // namespace

// Worked closings of a NINCO circuit, every piece allowed, 1 cm tolerance.
TEST(CloseSimple, WorkedCasesCloseTheCircuit) {
    // With seven curves the turn is 315 degrees, and one right Standard Curve, code 8, completes
    // it. In the Quarter cases one side is 100 mm and the opposite one 400, so 300 mm are missing:
    // Quarter and Half (3, 2) make 100 + 200, and without Halves three Quarters do it. The answer
    // is 3, 2 and not 2, 3 because the second place reaches 2 before it reaches 3.
    struct Case {
        const char* what;
        std::vector<P> pieces;
        ExcludedCodes excluded;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {"one curve missing", join({{S}, rightCurves(4), {S}, rightCurves(3)}), NoneExcluded, {8}},
        {"a straight gap", join({rightCurves(4), {S}, rightCurves(4)}), NoneExcluded, {1}},
        {"a half-circle", join({{S}, rightCurves(4), {S}}), NoneExcluded, {8, 8, 8, 8}},
        {"Quarter then Half: the first piece changes fastest",
         join({{Q}, rightCurves(4), {S}, rightCurves(4)}),
         NoneExcluded,
         {3, 2}},
        {"without Half Straights",
         join({{Q}, rightCurves(4), {S}, rightCurves(4)}),
         ClosingExclusion::HalfStraight,
         {3, 3, 3}},
    };
    for (const Case& k : cases) {
        TCircuit c = chain(k.pieces);
        // Counted before CloseSimple, which can append a chicane itself; the count check below
        // therefore also proves that it added none here.
        const int before = c.Count();
        const ClosingAnswer answer = CloseSimple(c, k.excluded, 1);
        EXPECT_FALSE(answer.message.has_value()) << k.what;
        EXPECT_EQ(nonZero(answer.codes), k.expected) << k.what;
        EXPECT_EQ(AppendClosingPieces(c, answer.codes), int(k.expected.size())) << k.what;
        EXPECT_EQ(c.Count(), before + int(k.expected.size())) << k.what;
        EXPECT_EQ(c.Closed, 1) << k.what;
        // Exactly the appended pieces are selected.
        EXPECT_EQ(c.SelFirst, before + 1) << k.what;
        EXPECT_EQ(c.SelLast, c.Count()) << k.what;
        EXPECT_EQ(c.FirstSelected(), before + 1) << k.what;
        EXPECT_EQ(c.Modified, 1) << k.what;
    }
}

TEST(CloseSimple, AgreesWithThePlainLoopOnTheWorkedCases) {
    const std::vector<P> circuits[] = {
        join({{S}, rightCurves(4), {S}, rightCurves(3)}),
        join({{Q}, rightCurves(4), {S}, rightCurves(4)}),
        join({{S}, rightCurves(4), {S}}),
    };
    for (const auto& pieces : circuits) {
        for (double tolerance : {0.0, 1.0, 5.0}) {
            const TCircuit c = chain(pieces);
            const ClosingStart start = ClosingStartOf(c, tolerance);
            const ExhaustiveOutcome fast = SearchSimple(start, NoneExcluded);
            // The plain loop runs in float here, so the program's simple search has to give the
            // same single precision results. Its gap is only widened to double for the comparison,
            // which stays exact.
            const LiteralOutcome<float> plain = literalClosingSearch<float>(start, NoneExcluded);
            EXPECT_EQ(fast.codes, plain.codes) << tolerance;
            EXPECT_EQ(fast.gap, double(plain.gap)) << tolerance;
        }
    }
}

TEST(CloseSimple, AClosedCircuitEndsAfterTheFirstCandidate) {
    TCircuit c = chain(join({{S}, rightCurves(4), {S}, rightCurves(4)}));
    ASSERT_EQ(c.Closed, 1);
    const ClosingStart start = ClosingStartOf(c, 1);
    const LiteralOutcome<float> plain = literalClosingSearch<float>(start, NoneExcluded);
    // A closed circuit costs one candidate and gets an empty answer. AppendClosingPieces must then
    // leave the selection at 0, 0 and not at a range that begins after the last piece.
    EXPECT_EQ(plain.candidates, 1);
    const ClosingAnswer answer = CloseSimple(c, NoneExcluded, 1);
    EXPECT_EQ(nonZero(answer.codes), std::vector<std::uint8_t>{});
    EXPECT_EQ(AppendClosingPieces(c, answer.codes), 0);
    EXPECT_EQ(c.SelFirst, 0); // an empty selection
    EXPECT_EQ(c.SelLast, 0);
    EXPECT_EQ(c.FirstSelected(), 0);
}

TEST(CloseSimple, OnlyStraightsForADifferentHeadingSearchEverythingAndAddNothing) {
    // Two right curves leave the end 90 degrees off the start, and straights cannot change a
    // heading, so no sequence of the three codes left can close this circuit.
    const TCircuit c = chain(join({{S}, rightCurves(2)}));
    const ExcludedCodes curves = ClosingExclusion::StandardCurve | ClosingExclusion::InnerCurve |
                                 ClosingExclusion::OuterCurve | ClosingExclusion::SuperOuterCurve;
    const ClosingStart start = ClosingStartOf(c, 1);
    const LiteralOutcome<float> plain = literalClosingSearch<float>(start, curves);
    // Three codes in one to seven places give 3 + 9 + ... + 2187 = 3279 sequences, plus the one
    // candidate that even a closed circuit costs.
    EXPECT_EQ(plain.candidates, 3 + 9 + 27 + 81 + 243 + 729 + 2187 + 1);
    int lastTick = 0;
    // The callback receives a running tick number, so the last value it saw is the total.
    const ExhaustiveOutcome fast = SearchSimple(start, curves, [&](int t) { lastTick = t; });
    EXPECT_EQ(lastTick, plain.ticks);
    EXPECT_EQ(codesOf(fast.codes), std::vector<std::uint8_t>{});
    EXPECT_EQ(fast.gap, double(plain.gap));
}

TEST(CloseSimple, AFullSearchTicksTheProgress133Times) {
    // Headings a sixteenth of a turn apart: nothing arrives, every candidate
    // is tried.
    ClosingStart start;
    start.x0 = 1000;
    // This is 11.25 degrees, half of the smallest curve turn of 22.5, so no sum of curve turns can
    // make it up.
    start.h0 = std::numbers::pi / 16;
    start.threshold = 100;
    int ticks = 0;
    const ExhaustiveOutcome fast = SearchSimple(start, NoneExcluded, [&](int t) { ticks = t; });
    EXPECT_EQ(ticks, 133);
    EXPECT_EQ(codesOf(fast.codes), std::vector<std::uint8_t>{});
    // The gap is a squared distance: 1000 mm squared is 1e6, the value at the start, which no
    // candidate improved.
    EXPECT_EQ(fast.gap, 1e6);
}

TEST(CloseSimple, HeadingsApartByOtherThanQuarterTurnsNeedThe22DegreeCurves) {
    // One Outer Curve turns the end by 22.5 degrees.
    TCircuit c = chain({S, {OuterCurve, 0}});
    const ExcludedCodes noLeft22 = 0x0C0; // codes 6 and 7
    const ClosingAnswer answer = CloseSimple(c, noLeft22, 1);
    ASSERT_TRUE(answer.message.has_value());
    EXPECT_EQ(answer.message->MessageText, 207);
    EXPECT_EQ(answer.codes, std::vector<std::uint8_t>(7, 0));
    // The same with the left Outer Curve allowed searches.
    TCircuit d = chain({S, {OuterCurve, 0}});
    // 0x080 sets bit 7 alone, so code 6 stays allowed and the heading no longer leads to a
    // message.
    EXPECT_FALSE(CloseSimple(d, 0x080, 1).message.has_value());
}

TEST(ClosingPreparation, AnScxStartGetsAChicaneBeforeAnyClosingPiece) {
    TCircuit c(1600, 1000);
    c.AppendPiece(StandardStraight, 0, BrandScx);
    c.AppendPiece(AdaptationChicane, 1, BrandNinco); // to NINCO
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    EXPECT_EQ(PreparationChicanes(c), 1);
    // The answer is ignored on purpose: only the chicane that CloseSimple appends on its own
    // matters here, and it takes the count from 3 to 4.
    CloseSimple(c, NoneExcluded, 1);
    ASSERT_EQ(c.Count(), 4);
    EXPECT_EQ(c.LastPiece().TrackType, AdaptationChicane);
    EXPECT_EQ(c.LastPiece().Mirror, 1);
    EXPECT_EQ(c.LastPiece().Width, ScxWidth); // brand 0: as wide as the start
    // Once the chicane is in place nothing is left to adapt, so preparing again would not add a
    // second one.
    EXPECT_EQ(PreparationChicanes(c), 0);

    // A circuit that starts with a chicane and ends as wide as it gets the
    // opposite one.
    TCircuit d(1600, 1000);
    d.AppendPiece(AdaptationChicane, 0, BrandNinco); // 156 wide at its start, 180 at its end
    d.AppendPiece(StandardStraight, 0, BrandNinco);
    d.Relayout(0);
    PrepareClosing(d);
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(d.LastPiece().TrackType, AdaptationChicane);
    EXPECT_EQ(d.LastPiece().Width, ScxWidth);
}

TEST(CloseWithStock, NoStandardCurvesInStockNoneInTheAnswer) {
    TCircuit c = chain(join({{S}, rightCurves(4), {S}, rightCurves(3)}));
    TTrackList stock;
    for (int t = 0; t < PieceTypeCount; ++t)
        stock.Counts[BrandNINCO][t] = 20;
    stock.Counts[BrandNINCO][StandardCurve] = 7; // all in use
    // Pieces already in the circuit are taken off the stock: 20 straights less 2 leave 18, and 7
    // curves less 7 leave none. Row 0 is SCX and row 1 NINCO.
    const auto available = AvailableStock(c, stock);
    EXPECT_EQ(available[1][3], 0);
    EXPECT_EQ(available[1][0], 18);
    EXPECT_EQ(available[0][0], 0); // no SCX stock
    const ClosingAnswer answer = CloseWithStock(c, available, NoneExcluded, 1);
    const std::vector<std::uint8_t> codes = nonZero(answer.codes);
    ASSERT_FALSE(codes.empty());
    // Codes 4 and 8 both draw on the Standard Curve stock, so neither may appear.
    for (std::uint8_t code : codes)
        EXPECT_TRUE(code != 4 && code != 8) << int(code);
    // The same search without the limit takes the missing Standard Curve.
    TCircuit d = chain(join({{S}, rightCurves(4), {S}, rightCurves(3)}));
    std::array<StockKinds, 2> plenty{};
    plenty[1].fill(100);
    EXPECT_EQ(nonZero(CloseWithStock(d, plenty, NoneExcluded, 1).codes),
              std::vector<std::uint8_t>{8});
}

// The stock of the closing pieces' brand limits the search, whatever brand
// new circuits start with: the other brand's stock never counts.
TEST(CloseWithStock, TheClosingPiecesBrandPicksTheLimitingRow) {
    struct Case {
        int pieces;
        bool scxStock, nincoStock; // plenty of every kind, or nothing
    };
    const Case cases[] = {{BrandNinco, true, false},
                          {BrandNinco, false, true},
                          {BrandScx, true, false},
                          {BrandScx, false, true}};
    for (const Case& k : cases) {
        for (int defaultBrand : {BrandNinco, BrandScx}) {
            SCOPED_TRACE(::testing::Message() << "pieces " << k.pieces << ", default "
                                              << defaultBrand << ", SCX " << k.scxStock);
            TCircuit c = chain(join({{S}, rightCurves(4), {S}, rightCurves(3)}), k.pieces);
            // Set after the pieces are in, so that it differs from their brand without changing
            // them.
            c.DefaultBrand = std::uint8_t(defaultBrand);
            std::array<StockKinds, 2> available{};
            available[0].fill(k.scxStock ? 100 : 0);
            available[1].fill(k.nincoStock ? 100 : 0);
            // The expectation leaves the default brand out altogether; a search that read the
            // wrong row would fail in half of the combinations.
            const bool closes = k.pieces == BrandScx ? k.scxStock : k.nincoStock;
            EXPECT_EQ(nonZero(CloseWithStock(c, available, NoneExcluded, 1).codes),
                      closes ? std::vector<std::uint8_t>{8} : std::vector<std::uint8_t>{});
        }
    }
}

TEST(CloseWithStock, WideCurvesCountTheirCataloguePieces) {
    // At two lane pairs a Standard Curve needs two Outer Curves besides.
    const StockKinds need = ClosingPiecesNeeded(8, 2);
    EXPECT_EQ(need, (StockKinds{0, 0, 0, 1, 0, 2, 0}));
    // Straights simply multiply with the lane factor: a Half Straight three lane pairs wide takes
    // three Half Straights. Wide curves need a mix of kinds instead.
    EXPECT_EQ(ClosingPiecesNeeded(2, 3), (StockKinds{0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ClosingPiecesNeeded(5, 4), (StockKinds{0, 0, 0, 1, 1, 2, 2}));
}

// Moves the target to where `length` random allowed pieces lead, shifted by
// (dx, dy) mm, so that the searches have answers to find and improve on.
void plantTarget(ClosingStart& s, ExcludedCodes excluded, int length, int dx, int dy,
                 std::mt19937& gen) {
    constexpr double Pi = std::numbers::pi;
    double x = s.x0, y = s.y0, r = s.h0;
    for (int i = 0; i < length; ++i) {
        int code = 1 + int(gen() % 11u);
        // Steps to the next code, with 11 wrapping round to 1, until one is allowed. With all
        // eleven codes excluded this would never end, so callers must leave at least one.
        while (isExcluded(excluded, code))
            code = 1 + code % 11;
        const int turn = ClosingTurnUnits(code);
        // A curve's chord points along the entry heading plus half the turn: two units, 45 degrees
        // in all, give 22.5. For a straight the turn is 0 and the chord is the piece itself.
        const double mid = r + turn * Pi / 16; // the chord's direction
        x += std::cos(mid) * s.steps[size_t(code)];
        y += std::sin(mid) * s.steps[size_t(code)];
        r += turn * Pi / 8;
    }
    s.sx = x + dx;
    s.sy = y + dy;
    // fmod keeps the sign of its first argument, so 4 pi is added before the reduction; seven left
    // Standard Curves alone take 1.75 pi off the heading.
    s.sa = std::fmod(r + 4 * Pi, 2 * Pi);
}

// The program's search against the plain loop on random circuits, random
// allowed pieces, tolerances and stock limits: the same codes in the same
// order and the same gap, to the last bit.
TEST(ClosingSearches, MatchThePlainLoopOnRandomCircuits) {
    // The fixed seed makes a failing round repeatable. An added or moved draw shifts the ones
    // after it and can change how many rounds find an answer.
    std::mt19937 gen(1234);
    auto pick = [&gen](int n) { return int(gen() % unsigned(n)); };
    int answered = 0; // rounds where some sequence beat the starting gap
    for (int round = 0; round < 300; ++round) {
        TCircuit c(1600, 1000);
        const int brand = pick(2);
        c.LaneFactor = std::uint8_t(1 + pick(2));
        const int n = 2 + pick(10);
        for (int i = 0; i < n; ++i)
            c.AppendPiece(std::uint8_t(pick(7)), std::uint8_t(pick(2)), std::uint8_t(brand));
        c.Piece(1).Angle = pick(16) * std::numbers::pi / 8;
        c.Relayout(0);
        // Two to four allowed codes keep the plain loop quick.
        ExcludedCodes excluded = 0x0FFE;
        // Starting from all codes excluded, each draw clears one bit. Draws can hit the same code
        // twice, so fewer codes may end up allowed, but never none, which plantTarget relies on.
        const int allowed = 2 + pick(3);
        for (int a = 0; a < allowed; ++a)
            excluded &= ExcludedCodes(~(1u << (1 + pick(11))));
        ClosingStart start = ClosingStartOf(c, pick(6));
        // Odd rounds get a reachable target, moved by -200 to 199 mm on each axis so that it is
        // seldom met exactly. Even rounds keep the circuit's own start as the target.
        if (round % 2 == 1)
            plantTarget(start, excluded, 1 + pick(7), pick(400) - 200, pick(400) - 200, gen);

        const ExhaustiveOutcome fast = SearchSimple(start, excluded);
        const LiteralOutcome<float> plain = literalClosingSearch<float>(start, excluded);
        ASSERT_EQ(fast.codes, plain.codes) << "round " << round;
        ASSERT_EQ(fast.gap, double(plain.gap)) << "round " << round;
        answered += codesOf(fast.codes).empty() ? 0 : 1;

        StockKinds limit{};
        for (int& k : limit)
            k = pick(5);
        // The limit counts catalogue pieces, so the lane factor must go along to tell how many a
        // code uses up. This search is compared in double, unlike the simple one.
        const ExhaustiveOutcome fastStock = SearchWithStock(start, excluded, &limit, c.LaneFactor);
        const LiteralOutcome<double> plainStock =
            literalClosingSearch<double>(start, excluded, &limit, c.LaneFactor);
        ASSERT_EQ(fastStock.codes, plainStock.codes) << "stock round " << round;
        ASSERT_EQ(fastStock.gap, plainStock.gap) << "stock round " << round;
    }
    // Two empty answers agree as well, so agreement alone proves little. Only 150 rounds have a
    // planted target, so some of the others must find an answer too.
    EXPECT_GT(answered, 150) << "too few rounds test an answer";
}

TEST(ClosingRefusal, RoomForTheChicaneAndEveryClosingPiece) {
    TCircuit c(0, 0);
    // Leaves room for exactly seven pieces, enough for the simple search; the chain is NINCO
    // throughout and needs no chicane. One more straight leaves six places, and the same question
    // is refused.
    for (int i = 0; i < MaxPieces - 7; ++i)
        c.AppendPiece(StandardStraight, 0, BrandNinco);
    EXPECT_FALSE(ClosingRefusal(c, false).has_value());
    EXPECT_TRUE(ClosingRefusal(c, true).has_value()); // ten pieces do not fit
    c.AppendPiece(StandardStraight, 0, BrandNinco);
    const auto refusal = ClosingRefusal(c, false);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Plain, capacityMessage());
}

TEST(CloseRandom, ClosesAStraightGapAndRepeatsWithTheSameSeed) {
    auto run = [](std::uint64_t seed) {
        TCircuit c = chain(join({rightCurves(4), {S}, rightCurves(4)}));
        // The generator is created inside the run, so equal seeds start from equal states and no
        // run affects the next.
        ClosingRandom random(seed);
        const ClosingAnswer answer = CloseRandom(c, NoneExcluded, 1, random);
        EXPECT_FALSE(answer.message.has_value());
        EXPECT_EQ(answer.codes.size(), 10u);
        AppendClosingPieces(c, answer.codes);
        EXPECT_EQ(c.Closed, 1) << seed;
        return answer.codes;
    };
    const auto first = run(7);
    // An empty answer is never taken for a perfect one.
    EXPECT_FALSE(nonZero(first).empty());
    EXPECT_EQ(run(7), first);
    // Only the checks inside the run matter here: the program's own seed must close this gap too.
    run(ClosingRandom::ProgramSeed);
}

TEST(CloseRandom, AHeadingOutOfReachEndsWithAMessage) {
    // The end is 45 degrees off the start, and with the curves excluded nothing can turn it back.
    TCircuit c = chain({S, {StandardCurve, 0}});
    const ExcludedCodes curves = ClosingExclusion::StandardCurve | ClosingExclusion::InnerCurve |
                                 ClosingExclusion::OuterCurve | ClosingExclusion::SuperOuterCurve;
    ClosingRandom random(3);
    const ClosingAnswer answer = CloseRandom(c, curves, 1, random);
    EXPECT_TRUE(answer.notFound);
    EXPECT_EQ(nonZero(answer.codes), std::vector<std::uint8_t>{});
}

TEST(CloseRandom, AnotherSolutionRemovesExactlyTheAppendedPieces) {
    TCircuit c(1600, 1000);
    c.AppendPiece(StandardStraight, 0, BrandScx);
    c.AppendPiece(AdaptationChicane, 1, BrandNinco); // to NINCO
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    ClosingRandom random(11);
    const ClosingAnswer answer = CloseRandom(c, NoneExcluded, 5, random);
    // Copied after CloseRandom and before the closing pieces go in, so it holds the chicane that
    // removal must leave alone.
    const TCircuit prepared = c; // the chicane stays
    ASSERT_EQ(prepared.Count(), 4);
    const int n = AppendClosingPieces(c, answer.codes);
    ASSERT_GT(n, 0);
    // Removal relies on the count that AppendClosingPieces returned, not on the length of the
    // answer, whose zeros add no piece; a larger number would take the chicane as well.
    RemoveClosingPieces(c, n);
    ASSERT_EQ(c.Count(), prepared.Count());
    for (int i = 1; i <= c.Count(); ++i) {
        EXPECT_EQ(c.Piece(i).TrackType, prepared.Piece(i).TrackType) << i;
        EXPECT_EQ(c.Piece(i).Width, prepared.Piece(i).Width) << i;
    }
    EXPECT_EQ(c.LastPiece().TrackType, AdaptationChicane);
}

TEST(RandomTidy, PassesTurnShortStraightsIntoLongerOnes) {
    struct Case {
        RandomGenome in;
        // A mask as for the searches: 0x6 in the first case sets bits 1 and 2, which rules out
        // Standard and Half Straights and so leaves the lone Quarter as it is.
        ExcludedCodes excluded;
        RandomGenome out;
        bool beep;
    } cases[] = {
        // Of two neighbouring gaps one stays after the squeeze.
        {{3, 0, 0, 8, 0, 0, 0, 0, 0, 0}, 0x6, {3, 0, 8, 0, 0, 0, 0, 0, 0, 0}, false},
        // 3, 0, 3 squeezes to 3, 3, then makes a Half Straight.
        {{3, 0, 3, 8, 0, 0, 0, 0, 0, 0}, 0, {2, 8, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{3, 0, 3, 8, 0, 0, 0, 0, 0, 0},
         ClosingExclusion::HalfStraight,
         {3, 3, 8, 0, 0, 0, 0, 0, 0, 0},
         false},
        // Four Quarters: two Halves, then one Standard Straight.
        {{3, 3, 3, 3, 0, 0, 0, 0, 0, 0}, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
         ClosingExclusion::StandardStraight,
         {2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        // Quarter, Half, Quarter: a Standard Straight, and a beep.
        {{9, 3, 2, 3, 0, 0, 0, 0, 0, 0}, 0, {9, 1, 0, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& k : cases) {
        // TidyRandomCodes works in place and returns whether to beep, so it gets a copy of the
        // constant case.
        RandomGenome codes = k.in;
        EXPECT_EQ(TidyRandomCodes(codes, k.excluded), k.beep);
        EXPECT_EQ(codes, k.out);
    }
}
