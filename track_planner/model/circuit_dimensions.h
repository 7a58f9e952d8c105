#pragma once

#include <array>
#include <optional>

class TCircuit;

// How far the circuit's end is from its start: the gap between the last
// piece's end and the first piece's origin, and the heading difference.
struct ClosingGap {
    int DistanceMm = 0;
    int AngleDegrees = 0; // whole degrees; a full turn (+-360) reads 0
};

// What the dimensions window shows, in the units it shows them.
struct CircuitDimensions {
    int LengthCm = 0; // bounding box, x
    int WidthCm = 0;  // bounding box, y
    std::array<int, 8> LaneCm{};
    int MeanLaneCm = 0;
    std::optional<ClosingGap> Closing; // none for an empty circuit
    int AreaUsePercent = 0;
};

// Mean lane length in mm: lane 1 alone in single racing, else the mean over
// the 2 x LaneFactor lanes, rounded.
double MeanLaneLength(const TCircuit& circuit, const std::array<double, 8>& laneLengths);

// `laneLengths` are the circuit's lane lengths in mm (lane 1 at index 0).
CircuitDimensions MeasureCircuit(const TCircuit& circuit, const std::array<double, 8>& laneLengths);
