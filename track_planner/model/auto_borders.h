#pragma once

#include "model/info_message.h"

#include <optional>

class TCircuit;

// Borders along a run of curves turning the same way, starting from the
// first selected (or marked) piece: the run gets outer borders and the
// pieces at both ends of the run get the matching inner or half borders.
// False, and nothing changes, when that piece is not a curve.
bool AddAutoBorders(TCircuit& circuit);
// Takes such borders away again; false unless the piece is a curve with an
// outer border.
bool RemoveAutoBorders(TCircuit& circuit);

// The Automatic Borders command on the first selected piece: removes the
// borders of a bordered curve, adds them to another. `changed` tells whether
// the circuit changed (then it is laid out and marked modified); a piece
// that is no curve gives the message to show.
struct AutoBordersOutcome {
    bool changed = false;
    std::optional<InfoMessage> message;
};
AutoBordersOutcome ToggleAutoBorders(TCircuit& circuit);

namespace AutoBorderTexts {
constexpr int SelectBorderedCurve = 127;
constexpr int SelectCurve = 209;
} // namespace AutoBorderTexts
