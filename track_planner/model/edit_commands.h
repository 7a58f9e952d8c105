#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/info_message.h"

class PlannerDocument;

// The main window's piece editing commands, on the document. Each changes
// the circuit (and its undo copy where the command takes one) and returns
// what the window shows; the window then refreshes.

// One InsertPiece call of an insert button.
struct InsertCall {
    std::uint8_t TrackType;
    std::uint8_t Mirror;
};

// An insert button: the undo copy, then the calls in order. Nothing (and no
// message) when the drawing lies outside the work area; refused with the
// capacity message when the pieces would not fit within 300.
EditResult InsertPieces(PlannerDocument& doc, const std::vector<InsertCall>& calls);

// The curve buttons: mouse button 1 (left) lays the curve with Mirror 1,
// button 2 (right) with Mirror 0; any other button inserts nothing.
enum class CurveButton { Left, Right, Other };
EditResult InsertCurve(PlannerDocument& doc, std::uint8_t trackType, CurveButton button);

// Delete: the first selected icon, else the selected range, else the first
// selected piece (a chicane piece with its partner). Refused with a message
// when a chicane half's partner is not beside it.
EditResult DeleteSelection(PlannerDocument& doc);

// Undo and redo: swaps the circuit and its undo copy; the circuit counts as
// changed so that quitting asks before the other state is lost.
void UndoCircuitChange(PlannerDocument& doc);

// Flips the turn of every selected piece but Starting Chicanes.
void FlipOrientation(PlannerDocument& doc);
// Fixes the first selected piece (or frees it); at most one piece is fixed.
void FixSelected(PlannerDocument& doc);

enum class BorderSide { Inner, Outer };
// The border buttons. Returns whether the button shows pressed afterwards,
// or nothing when it keeps its state.
std::optional<bool> ChangeBorder(PlannerDocument& doc, BorderSide side);
// Clears one side's borders of the selected pieces.
void ClearBorders(PlannerDocument& doc, BorderSide side);

// Crash barriers: the outer barrier on a range; on one piece, curves toggle
// the outer barrier and straights cycle outer, inner, both, none.
void ChangeBarriers(PlannerDocument& doc);
// Clears the outer barrier of the selected pieces.
void ClearBarriers(PlannerDocument& doc);
// Gives the first selected piece a terrain (0 asphalt, 1 sand, 2 snow,
// 3 water); false when no piece is selected.
bool SetTerrain(PlannerDocument& doc, std::uint8_t terrain);

// The piece clipboard. Copy and cut work on the selected range; paste puts
// the clipboard's pieces after it and selects them. Paste is refused with a
// message for pieces of another width or when the circuit would pass 300
// pieces.
void CopyPieces(PlannerDocument& doc);
void CutPieces(PlannerDocument& doc);
EditResult PastePieces(PlannerDocument& doc);

// Selects every piece (in single racing all but the two turn loops).
void SelectAllPieces(PlannerDocument& doc);

// Shows or hides the template picture.
void SwitchTemplate(PlannerDocument& doc);
// Moves the circuit and its icons to the middle of the work area.
void CentreCircuit(PlannerDocument& doc);

// Text slot of the refusal to delete half a chicane.
constexpr int ChicanePartnerText = 198;
// Text slot of the refusal to paste pieces of another width.
constexpr int WidthMismatchText = 237;
