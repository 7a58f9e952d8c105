#pragma once

#include <cstdint>

class TCanvas;
class TCircuit;
class TTrack;

// Piece painting. Both read the piece's cached outline (run ComputeOutline
// after moving it or changing the zoom) and the circuit's lane factor,
// detail level (1..5), zoom, colour-code switch, board colour and template
// switch. `mode` is 0 for the screen and 1 for a printout; it only changes
// the shadow colour. The canvas keeps the pen and brush the piece left.

// Draws the piece: crash barriers, borders and kerbs, body, lane-pair
// separators, lane symbols or type markings, end lines, slots, joint lines
// of wide curves and the colour code.
void Paint(const TTrack& track, const TCircuit& circuit, TCanvas& canvas, std::uint8_t mode = 0);

// Draws the piece's drop shadow: outline, outer crash barrier and borders,
// moved 15 mm left and down.
void PaintShadow(const TTrack& track, const TCircuit& circuit, TCanvas& canvas,
                 std::uint8_t mode = 0);
