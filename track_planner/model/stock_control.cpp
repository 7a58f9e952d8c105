/*
 * Builds the Stock Control rows by subtracting the pieces a circuit uses from the user's stock,
 * per type and brand.
 */
#include "model/stock_control.h"

#include "model/circuit.h"
#include "model/lanes.h"
#include "model/track_list.h"
#include "model/track_list_compute.h"

namespace {

// The stock is indexed by brand number (1 SCX, 2 NINCO) while CountPieces takes the piece flag (0
// SCX, 1 NINCO), so both are chosen here. The result goes negative when the circuit uses more than
// the stock holds.
int left(const TCircuit& c, const TTrackList& stock, int type, bool ninco) {
    return stock.Counts[ninco ? BrandNINCO : BrandSCX][type] -
           CountPieces(c, std::uint8_t(type), ninco ? BrandNinco : BrandScx);
}

} // namespace

std::vector<StockControlRow> StockControlRows(const TCircuit& c, const TTrackList& stock) {
    std::vector<StockControlRow> rows;
    for (int type : {StartingStraight, StandardStraight, HalfStraight, QuarterStraight,
                     ChangeoverTrack, InnerCurve, StandardCurve, OuterCurve, SuperOuterCurve})
        rows.push_back({type, PieceTypeNameText(type), left(c, stock, type, true),
                        left(c, stock, type, false)});
    // Both widths draw on one stock: 2 in stock with 2 of one width and 1 of the other leaves -1.
    const int chicanes =
        CountPieces(c, AdaptationChicane, BrandNinco) + CountPieces(c, AdaptationChicane, BrandScx);
    rows.push_back({AdaptationChicane, PieceTypeNameText(AdaptationChicane),
                    stock.Counts[BrandNINCO][AdaptationChicane] - chicanes, std::nullopt});
    for (int type : {StartingChicane, CurvedChicane, StraightChicane})
        rows.push_back({type, PieceTypeNameText(type), std::nullopt, left(c, stock, type, false)});
    return rows;
}
