#pragma once

#include <QImage>

#include <array>

#include "files/stock/track_list.h"
#include "model/circuit.h"

// Program-wide state of the planner. The main window keeps no state of its
// own: every command reads and changes these, then refreshes the window.

extern TCircuit Circuit;        // the circuit shown and edited
extern TCircuit UndoCircuit;    // the one-level undo copy
extern TCircuit TrackClipboard; // pieces cut or copied
extern TTrackList StockList;    // the user's stock of pieces

extern QImage TemplateBitmap; // picture drawn under the circuit (may be null)
extern QImage EmblemBitmap;   // 120 x 90 picture drawn on every drawing
// Icon pictures, 32 x 32: kinds 1 to 5 normal, then kinds 1 to 5 selected.
constexpr int IconImageCount = 10;
extern std::array<QImage, IconImageCount> IconImages;

// The work area in millimetres and the smallest zoom it allows.
constexpr int MinWorkSize = 1000;
constexpr int MaxWorkSize = 12000;
extern int WorkWidth;
extern int WorkHeight;
extern int MinZoom;

// Pointer modes of the drawing.
extern bool IconMode;
extern bool Measuring;
extern bool ResizingArea;

// Counter for the names of new circuits.
extern int UntitledCount;
