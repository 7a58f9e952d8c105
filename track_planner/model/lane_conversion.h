#pragma once

#include "model/info_message.h"

#include <optional>
#include <vector>

class TCircuit;

// Changing the number of lanes. Every operation ends with a layout that
// keeps the fixed piece in place.

// Adds a lane pair outside: widths grow, curves keep their inner radius.
void AddOuterLanes(TCircuit& circuit);
void RemoveOuterLanes(TCircuit& circuit);
// Whether every Outer Curve is followed by a second one, counted in pairs
// from the start.
bool OuterCurvesPaired(const TCircuit& circuit);
// Adds a lane pair inside: the outer edge of every curve stays where it was,
// so each curve becomes the next smaller kind and a pair of Outer Curves
// becomes one Standard Curve. Does nothing unless OuterCurvesPaired.
void AddInnerLanes(TCircuit& circuit);
// The reverse: each Standard Curve first gets a twin, then every curve
// becomes the next larger kind. The caller leaves room for the twins.
void RemoveInnerLanes(TCircuit& circuit);

// The choices of the Convert dialog, as text slots, for a lane factor.
std::vector<int> ConvertChoices(int laneFactor);

// Runs the conversion chosen as item `item` of ConvertChoices. A refusal
// (or a conversion that would pass 300 pieces) comes back as the message to
// show, and the circuit is unchanged.
std::optional<InfoMessage> ConvertLanes(TCircuit& circuit, int item);

namespace ConvertTexts {
constexpr int AddOuter = 155;
constexpr int AddInner = 156;
constexpr int RemoveOuter = 157;
constexpr int RemoveInner = 158;
constexpr int TwoWidths = 159;
constexpr int SuperOuterCurves = 160;
constexpr int CurvedChicanes = 161;
constexpr int OuterCurves = 162;
constexpr int InnerCurves = 163;
} // namespace ConvertTexts
