#pragma once

#include <optional>
#include <vector>

class TCircuit;
class TTrackList;

// One row of the Stock Control window: the piece kind, its name (a text
// slot) and, per brand, the stock left after what the circuit uses (none where
// the brand has no such piece).
struct StockControlRow {
    int pieceType;
    int nameText;
    std::optional<int> ninco;
    std::optional<int> scx;
};

// The rows top to bottom: Starting Straight, the straights, the changeover,
// the curves, the Adaptation Chicane (NINCO stock against the chicanes of
// both widths), then the SCX chicanes.
std::vector<StockControlRow> StockControlRows(const TCircuit& circuit, const TTrackList& stock);
