#pragma once

#include "model/colour.h"
#include "model/info_message.h"
#include "model/track.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int MaxPieces = 300;
constexpr int MaxIcons = 40;
constexpr int DefaultWorkWidth = 3000;
constexpr int DefaultWorkHeight = 2000;

// Icon kinds: 0 free slot, 1 Lap Counter, 2 Start, 3 Controller,
// 4 Assistant, 5 Power Source.
constexpr int MaxIconKind = 5;

// One icon placed on the drawing: X, Y is the top-left corner in mm of the
// 32 x 32 pixel picture.
struct CircuitIcon {
    int Kind = 0;
    double X = 0;
    double Y = 0;
    std::uint8_t Selected = 0;
};

struct CircuitBounds {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const CircuitBounds&, const CircuitBounds&) = default;
};

// A cut-out of the work area, drawn grey; Shape 0 draws nothing.
struct AreaCutoutRect {
    std::array<int, 4> Values{};
    std::uint8_t Shape = 0;
};

// The circuit document: a chain of up to 300 pieces laid end to start from a
// start point, with its settings, icons and selection. Pieces are numbered
// 1..Count(). The class is a plain value: copying it copies every piece
// (the undo copy and the track clipboard rely on that).
class TCircuit {
public:
    // Start point snapped to the 200 mm grid (halves to even); AreaWidth and
    // AreaHeight copy the current work area.
    TCircuit(int x = 0, int y = 0, int workWidth = DefaultWorkWidth,
             int workHeight = DefaultWorkHeight);

    int Count() const { return static_cast<int>(m_pieces.size()); }
    bool IsFull() const { return Count() >= MaxPieces; }
    // 1-based access; i must be within 1..Count().
    TTrack& Piece(int i);
    const TTrack& Piece(int i) const;
    TTrack& LastPiece() { return Piece(Count()); }
    const TTrack& LastPiece() const { return Piece(Count()); }

    // Appends a piece after the last one (at the start point when empty).
    // Refused, with the capacity message, when the circuit already holds
    // 300 pieces.
    EditResult AppendPiece(std::uint8_t trackType, std::uint8_t mirror, std::uint8_t brand);
    // Appends a copy of a piece (borders, terrain, marks) after the last one;
    // it is placed by the next Relayout. Refused like AppendPiece.
    EditResult AppendCopy(const TTrack& piece);
    // Inserts after the selected piece, re-types a marked piece, or starts an
    // empty circuit. Refused, with the message to show, when pieces exist but
    // none is selected or when the circuit is full.
    EditResult InsertPiece(std::uint8_t trackType, std::uint8_t mirror);
    // Deletes the pieces SelFirst..SelLast (clamped to the pieces present).
    void DeleteRange();
    // Deletes the first selected piece.
    bool DeleteSelected();
    // Removes the pieces first..last (nothing for an empty or inverted
    // range); the pieces after them move down. Start point and selection
    // stay as they are.
    void RemovePieces(int first, int last);
    // Puts copies of the pieces after piece `after` (0: in front); they are
    // placed by the next Relayout. Refused with the capacity message when
    // they would take the circuit past 300 pieces.
    EditResult InsertCopies(int after, const std::vector<TTrack>& pieces);
    // Chains every piece from the start point; with keepFixed the first
    // fixed piece keeps its place and heading. Sets Closed and Bounds.
    // First every piece after the first takes the brand that InsertPiece
    // gives it after its predecessor: the file stores no widths and its
    // reader rebuilds the chain by that rule, so the circuit laid out is the
    // one its file gives back.
    void Relayout(std::uint8_t keepFixed);
    CircuitBounds GetBounds() const;
    // Turns the drawing clockwise by `degrees` about the centre of Bounds.
    void Rotate(double degrees);
    // Selects the topmost piece under (x, y) mm; its index or 0.
    int HitTest(int x, int y);
    bool HasType(std::uint8_t trackType) const;
    // Whether the drawing stays within the work area with 800 mm to spare.
    bool FitsArea(int workWidth, int workHeight) const;
    // Appends the eight-piece single-racing turn loop after the selected
    // piece. Refused (false, nothing added) without room for eight pieces
    // or when the insertion fails, with the message of the refusal.
    EditResult CloseSingleRacing();

    // Index of the first selected piece, or 0.
    int FirstSelected() const;
    // Brings SelFirst and SelLast back within 0..Count() with
    // SelFirst <= SelLast; call before using them as indexes.
    void ClampSelection();

    // Settings and state, read and written directly by the commands.
    double StartX = 0;
    double StartY = 0;
    std::uint8_t DefaultOuterBorder = 0;
    std::uint8_t DefaultInnerBorder = 0;
    std::uint8_t LaneFactor = 1; // lane pairs, 1..4
    std::uint8_t ShowGrid = 1;
    int GridSize = 200; // mm
    std::uint8_t Closed = 0;
    CircuitBounds Bounds;
    std::uint8_t DefaultBrand = BrandNinco;
    int DetailLevel = 3; // 1..5
    double Zoom = 5.0;   // mm per pixel
    QString CircuitName;
    std::uint8_t ShowColourCode = 0;
    std::uint8_t Modified = 0;
    QString TemplateFile;
    std::uint8_t ShowTemplate = 0;
    std::uint8_t SingleRacing = 0;
    Colour BoardColour = BoardWhite;
    std::array<CircuitIcon, MaxIcons> Icons{}; // slots 1..40 at indexes 0..39
    int SelFirst = 0;
    int SelLast = 0;
    std::uint8_t ShowRulers = 0;
    int AreaWidth = DefaultWorkWidth;
    int AreaHeight = DefaultWorkHeight;
    AreaCutoutRect AreaCutout;

private:
    void followInsertionBrands();
    void chainFromStart();
    bool isClosed() const;
    void movePiece(int from, int to);

    std::vector<TTrack> m_pieces;
};

// Message shown when an edit would take the circuit past 300 pieces.
QString capacityMessage();

// The size of a bounding rectangle in whole centimetres, "W x H cm", as the
// status bar and the printout caption show it.
QString SizeText(const CircuitBounds& bounds);
