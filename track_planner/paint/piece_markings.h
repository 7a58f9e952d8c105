#pragma once

class TCanvas;
class PieceFrame;

// Thin lane symbols of changeovers and chicanes at the lowest detail, drawn
// with the pen the body left.
void paintLaneSymbols(const PieceFrame& frame, TCanvas& canvas);

// Starting line, chicane kerbs and changeover islands (detail 4 and 5).
void paintTypeMarkings(const PieceFrame& frame, TCanvas& canvas);
