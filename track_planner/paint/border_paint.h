#pragma once

class TCanvas;
class PieceFrame;

// The first layers of a piece: outer and inner crash barrier, then the inner
// and the outer border strip with their kerbs and division lines. Leaves the
// pen black and one pixel wide, which the body relies on at low detail.
void paintBarriersAndBorders(const PieceFrame& frame, TCanvas& canvas);
