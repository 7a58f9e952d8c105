/*
 * Checks how a circuit becomes a list of required track and a table of remaining stock. The tests
 * build a TCircuit piece by piece or fill the lists by hand. Compute turns a circuit into a
 * TTrackList, with piece counts by brand and type and border counts by brand and category.
 * TrackListLines then sets that list against a stock list and formats one line per item needed.
 * StockControlRows takes the circuit and the stock directly and gives what is left over.
 */
#include "circuit_test_support.h"
#include "model/stock_control.h"
#include "model/track_list.h"
#include "model/track_list_compute.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Two sets of brand constants are in play: BrandNinco and BrandScx go into a piece, while
// BrandNINCO and BrandSCX index the count arrays of a TTrackList. The circuit gets eight pieces,
// straight and curve in turn, so at lane factor 1 the need is four of each.
TCircuit ovalOfFour(int laneFactor, int brand = BrandNinco) {
    TCircuit c(1600, 1000);
    c.LaneFactor = std::uint8_t(laneFactor);
    for (int i = 0; i < 4; ++i) {
        c.AppendPiece(StandardStraight, 0, std::uint8_t(brand));
        c.AppendPiece(StandardCurve, 0, std::uint8_t(brand));
    }
    c.Relayout(0);
    return c;
}

// The stock of the fixture: 10 NINCO Standard Straights, 8 Standard Curves.
TTrackList fixtureStock() {
    TTrackList s;
    s.Counts[BrandNINCO][StandardStraight] = 10;
    s.Counts[BrandNINCO][StandardCurve] = 8;
    return s;
}

} // namespace

TEST(TrackList, LinesByteForByteInBothLanguages) {
    TTrackList required;
    Compute(required, ovalOfFour(1));
    // The stock of 10 and 8 covers the need of 4 in both lines, so the shortfall column holds "-"
    // and not 0.
    const QStringList english = TrackListLines(required, fixtureStock(), LangEnglish);
    ASSERT_EQ(english.size(), 2);
    EXPECT_EQ(english[0],
              QStringLiteral("NINCO Standard Straight                     4     10      -"));
    EXPECT_EQ(english[1],
              QStringLiteral("NINCO Standard Curve                        4      8      -"));
    // 42 characters of name, then three number fields of 3 with four spaces between them: 42 + 3 +
    // 4 + 3 + 4 + 3 = 59.
    for (const QString& line : english)
        EXPECT_EQ(line.size(), 59);

    // Stock 0 against a need of 4: "-" in stock, 4 missing; the longest
    // Spanish name fills the 42 characters exactly.
    TTrackList needs;
    // A required count of 0 gives no line, so the three entries set here produce only two lines.
    needs.Counts[BrandSCX][AdaptationChicane] = 0;
    needs.Counts[BrandNINCO][AdaptationChicane] = 4;
    // Border counts have an array of their own, indexed by category. 12 needed less 3 in stock
    // leaves 9, and the line comes after those of the pieces.
    needs.BorderCounts[BrandNINCO][7] = 12;
    TTrackList stock;
    stock.BorderCounts[BrandNINCO][7] = 3;
    const QStringList spanish = TrackListLines(needs, stock, LangSpanish);
    ASSERT_EQ(spanish.size(), 2);
    EXPECT_EQ(spanish[0],
              QStringLiteral("NINCO Chicane de Adaptación                 4      -      4"));
    EXPECT_EQ(spanish[1],
              QStringLiteral("NINCO Borde Externo de Curva Superexterior 12      3      9"));
}

// The stock column shows "-" only for 0; a negative count (a hand-edited
// stock file) shows as it is and adds to the shortfall.
TEST(TrackList, StockAndShortfallColumnsAgainstANeedOfFour) {
    // The number fields are 3 wide but grow instead of being cut: -1000 takes five characters and
    // pushes the shortfall, 4 - (-1000) = 1004, to the right. With stock equal to or above the
    // need, as for 4 and 10, the shortfall is "-".
    struct Case {
        int stock;
        const char* columns; // required, stock and shortfall
    };
    const Case cases[] = {{-2, "  4     -2      6"}, {-1000, "  4    -1000    1004"},
                          {0, "  4      -      4"},  {3, "  4      3      1"},
                          {4, "  4      4      -"},  {10, "  4     10      -"}};
    for (const Case& c : cases) {
        TTrackList required, stock;
        required.Counts[BrandSCX][HalfStraight] = 4;
        stock.Counts[BrandSCX][HalfStraight] = c.stock;
        const QStringList lines = TrackListLines(required, stock, LangEnglish);
        ASSERT_EQ(lines.size(), 1);
        // The name column ends at character 42, so only the three number columns are compared.
        EXPECT_EQ(lines[0].mid(42).toStdString(), c.columns) << c.stock;
    }
}

TEST(TrackList, NincoFirstThenScxPiecesBeforeBorders) {
    TCircuit c = ovalOfFour(1, BrandScx);
    // The one NINCO piece is last in the circuit yet first in the list: the lines do not follow
    // the order of the pieces.
    c.AppendPiece(StandardStraight, 0, BrandNinco);
    // Pieces count from 1, so this is the first SCX straight. Its full outer border is made up of
    // half straight borders and gives the fourth line.
    c.Piece(1).OuterBorder = 1;
    TTrackList required;
    Compute(required, c);
    const QStringList lines = TrackListLines(required, TTrackList(), LangEnglish);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("NINCO Standard Straight ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SCX Standard Straight ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("SCX Standard Curve ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("SCX Half Straight Border ")));
}

TEST(TrackList, WideCurvesNeedTheirCataloguePieces) {
    // A straight is needed once per lane, so 4 straights at factor 3 make 12. Each further lane of
    // a curve adds a ring of the next larger type. Around an Inner or Standard Curve, the Outer
    // and Super Outer rings take two pieces per curve, hence 8 for 4 curves; around an Outer Curve
    // one Super Outer Curve is enough, hence 4.
    struct Case {
        int laneFactor;
        int type;
        std::vector<std::pair<int, int>> counts; // type, NINCO count for 4 pieces
    } cases[] = {
        {2, StandardCurve, {{StandardStraight, 8}, {StandardCurve, 4}, {OuterCurve, 8}}},
        {3,
         StandardCurve,
         {{StandardStraight, 12}, {StandardCurve, 4}, {OuterCurve, 8}, {SuperOuterCurve, 8}}},
        {2, InnerCurve, {{StandardStraight, 8}, {InnerCurve, 4}, {StandardCurve, 4}}},
        {4,
         InnerCurve,
         {{StandardStraight, 16},
          {InnerCurve, 4},
          {StandardCurve, 4},
          {OuterCurve, 8},
          {SuperOuterCurve, 8}}},
        {2, OuterCurve, {{StandardStraight, 8}, {OuterCurve, 4}, {SuperOuterCurve, 4}}},
    };
    for (const Case& k : cases) {
        TCircuit c(1600, 1000);
        c.LaneFactor = std::uint8_t(k.laneFactor);
        for (int i = 0; i < 4; ++i) {
            c.AppendPiece(StandardStraight, 0, BrandNinco);
            c.AppendPiece(std::uint8_t(k.type), 0, BrandNinco);
        }
        TTrackList required;
        Compute(required, c);
        TTrackList expected;
        for (auto [type, n] : k.counts)
            expected.Counts[BrandNINCO][type] = n;
        EXPECT_EQ(required, expected) << k.type << " at " << k.laneFactor;
    }
}

// For a special piece the brand only sets the width, and the count goes to NINCO. The Standard
// Straight is the contrast: an ordinary SCX piece stays under SCX.
TEST(TrackList, SpecialPiecesCountAsNinco) {
    TCircuit c(1600, 1000);
    c.AppendPiece(StandardStraight, 0, BrandScx);
    c.AppendPiece(AdaptationChicane, 0, BrandScx); // SCX width, counted as NINCO
    c.AppendPiece(SingleRacingInnerCurve, 0, BrandNinco);
    TTrackList required;
    Compute(required, c);
    EXPECT_EQ(required.Counts[BrandNINCO][AdaptationChicane], 1);
    EXPECT_EQ(required.Counts[BrandSCX][AdaptationChicane], 0);
    EXPECT_EQ(required.Counts[BrandNINCO][SingleRacingInnerCurve], 1);
    EXPECT_EQ(required.Counts[BrandSCX][StandardStraight], 1);
}

TEST(TrackList, BorderPiecesPerKindAndBrand) {
    // An outer border follows the outermost ring. A Standard Curve at factor 1 takes one border of
    // category 4; at 2 the ring is two Outer Curves with one border of category 6 each; at 3 it is
    // two Super Outer Curves with two borders of category 7 each, so 4. The inner border goes by
    // the type of the piece itself, categories 8 to 11.
    struct Case {
        int type, brand, laneFactor;
        bool inner, outer, innerHalf, outerHalf;
        int category, count;
    } cases[] = {
        // Half borders on both sides of a straight: SCX closing borders,
        // NINCO half straight borders.
        {StandardStraight, BrandScx, 1, false, false, true, true, 0, 2},
        {StandardStraight, BrandNinco, 1, false, false, true, true, 2, 2},
        {StandardStraight, BrandNinco, 1, true, true, false, false, 2, 4},
        {HalfStraight, BrandNinco, 1, true, true, false, false, 2, 2},
        {QuarterStraight, BrandScx, 1, true, false, false, false, 3, 1},
        {StandardCurve, BrandNinco, 1, false, true, false, false, 4, 1},
        {StandardCurve, BrandNinco, 2, false, true, false, false, 6, 2},
        {StandardCurve, BrandNinco, 3, false, true, false, false, 7, 4},
        {StandardCurve, BrandNinco, 1, true, false, false, false, 8, 1},
        {InnerCurve, BrandScx, 1, false, true, false, false, 5, 1},
        {InnerCurve, BrandNinco, 4, false, true, false, false, 7, 4},
        {InnerCurve, BrandNinco, 1, true, false, false, false, 9, 1},
        {OuterCurve, BrandNinco, 2, false, true, false, false, 7, 2},
        {OuterCurve, BrandNinco, 1, true, false, false, false, 10, 1},
        {SuperOuterCurve, BrandScx, 1, false, true, false, false, 7, 2},
        {SuperOuterCurve, BrandScx, 1, true, false, false, false, 11, 1},
        {CurvedChicane, BrandScx, 1, false, true, false, false, 4, 1},
    };
    for (const Case& k : cases) {
        TCircuit c(1600, 1000);
        c.LaneFactor = std::uint8_t(k.laneFactor);
        c.AppendPiece(std::uint8_t(k.type), 0, std::uint8_t(k.brand));
        TTrack& p = c.Piece(1);
        p.InnerBorder = k.inner;
        p.OuterBorder = k.outer;
        // Each side of a straight has two halves. One half set on each side gives 2 half borders,
        // where two full sides give 4.
        p.InnerHalfA = k.innerHalf;
        p.OuterHalfB = k.outerHalf;
        TTrackList required;
        Compute(required, c);
        TTrackList expected;
        expected.BorderCounts[k.brand == BrandNinco ? BrandNINCO : BrandSCX][k.category] = k.count;
        // Both brands and all categories are compared, so a border counted in the wrong slot fails
        // just like one not counted.
        for (int b : {BrandSCX, BrandNINCO})
            for (int cat = 0; cat < BorderCategoryCount; ++cat)
                EXPECT_EQ(required.BorderCounts[b][cat], expected.BorderCounts[b][cat])
                    << "type " << k.type << " lf " << k.laneFactor << " cat " << cat;
    }
}

TEST(StockControl, StockLeftAfterTheCircuitPerBrand) {
    TCircuit c = ovalOfFour(1);
    c.AppendPiece(AdaptationChicane, 0, BrandNinco);
    c.AppendPiece(AdaptationChicane, 0, BrandScx);
    TTrackList stock = fixtureStock();
    stock.Counts[BrandNINCO][StandardCurve] = 3; // one short
    stock.Counts[BrandNINCO][AdaptationChicane] = 1;
    stock.Counts[BrandSCX][CurvedChicane] = 2;
    // Each figure is stock less use and may fall below 0. The circuit uses 4 Standard Straights, 4
    // Standard Curves and 2 chicanes: 10 - 4 = 6, 3 - 4 = -1 and 1 - 2 = -1.
    const std::vector<StockControlRow> rows = StockControlRows(c, stock);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].nameText, 23); // Starting Straight first
    EXPECT_EQ(rows[1].ninco, 6);     // 10 Standard Straights, 4 in use
    EXPECT_EQ(rows[1].scx, 0);
    EXPECT_EQ(rows[6].nameText, 17);
    EXPECT_EQ(rows[6].ninco, -1); // shown in dark red
    // Chicanes of both widths against the NINCO stock.
    EXPECT_EQ(rows[9].ninco, -1);
    // No value means the row has no SCX figure at all, unlike the 0 in row 1, where SCX pieces are
    // possible but none are in stock or in use.
    EXPECT_FALSE(rows[9].scx.has_value());
    EXPECT_EQ(rows[11].nameText, 115);
    EXPECT_FALSE(rows[11].ninco.has_value());
    EXPECT_EQ(rows[11].scx, 2);
}
