#pragma once

#include <array>
#include <cstdint>

class TCircuit;

// Length of every lane in mm. A circuit has 2 x LaneFactor lanes, lane 1
// nearest edge B; the first 2 x LaneFactor values are used, the rest are 0.
// In single racing lane 1 holds both lanes' sum and lane 2 is 0.
std::array<double, 8> LaneLengths(const TCircuit& circuit);

// The catalogue pieces of type `kind` that the pieces of one brand (flag 1
// NINCO, 0 SCX) stand for: a wide curve is one catalogue curve per lane pair
// on growing radii, straight-like pieces count once per lane pair.
// Single-racing curves count for neither brand.
int CountPieces(const TCircuit& circuit, std::uint8_t kind, std::uint8_t brand);

// Balances lanes 1 and 2 with at most one pair of Changeover Tracks: every
// changeover becomes a Standard Straight, then the pair of Standard
// Straights that brings the two lanes closest (rounded to whole mm) becomes
// the changeovers; when no pair helps the circuit keeps none.
void EquilibrateLanes(TCircuit& circuit);
