#pragma once

#include <QSize>
#include <QString>

class PlannerDocument;
class TCircuit;

// The view commands of the main window, on the document. Each returns
// whether it changed anything; the window then refreshes.

constexpr int MaxZoom = 20;         // mm per pixel
constexpr double RotateStep = 22.5; // degrees

// One step closer (Zoom - 1, not below MinZoom) or farther (Zoom + 1, not
// past 20); nothing at the limit.
bool ZoomIn(PlannerDocument& doc);
bool ZoomOut(PlannerDocument& doc);
// Turns the circuit and its icons about the middle of its bounds.
void RotateCircuit(PlannerDocument& doc, double degrees);

// Moves the circuit and its icons one grid step, or less so that it stops at
// the work area's edge; nothing when it already touches that edge.
enum class MoveDirection { Up, Down, Left, Right };
bool MoveCircuit(PlannerDocument& doc, MoveDirection direction);
// Moves the start point and every placed icon; the caller lays out.
void ShiftCircuit(TCircuit& circuit, double dx, double dy);

// The zoom that shows the whole work area in a scroll box of this outer size
// (4 pixels of frame, 16 more for the rulers when shown); the circuit is
// laid out again. Not limited to 20; the refresh raises it to MinZoom.
void FitToWindow(PlannerDocument& doc, QSize scrollBox, bool rulers);

void SwitchGrid(PlannerDocument& doc);
void SwitchColourCode(PlannerDocument& doc);

// Status bar texts.
// "x = 2 cm; y = 4 cm" for a pixel of the drawing.
QString PositionText(double zoom, int x, int y);
// "Distance: 123 cm" for a pixel offset.
QString DistanceText(int language, double zoom, int dx, int dy);
// Closed, open, or the 284-piece note.
QString CircuitStateText(int language, const TCircuit& circuit);
// "300 cm x 200 cm" for an outline in pixels.
QString AreaSizeText(double zoom, int width, int height);
