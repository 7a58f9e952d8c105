#pragma once

#include <QImage>

#include "model/circuit.h"
#include "model/track_list.h"
#include "texts/text_table.h"

// The work area's limits in millimetres.
constexpr int MinWorkSize = 1000;
constexpr int MaxWorkSize = 12000;

// What the planner works on: the circuit shown and edited with its one-level
// undo copy, the piece clipboard, the user's stock and language, the work
// area and the template picture. The main window owns one and every command
// changes it, then refreshes the window.
class PlannerDocument {
public:
    TCircuit Circuit;        // the circuit shown and edited
    TCircuit UndoCircuit;    // the state before the latest undoable command
    TCircuit TrackClipboard; // pieces cut or copied
    TTrackList StockList;    // the user's stock of pieces
    int Language = LangSpanish;
    // The stock file is there but could not be read at start: it is not
    // written over without asking.
    bool StockUnread = false;

    QImage TemplateBitmap; // picture drawn under the circuit (may be null)

    // The work area in millimetres and the smallest zoom it allows.
    int WorkWidth = 0;
    int WorkHeight = 0;
    int MinZoom = 3;

    // Counter for the names of new circuits.
    int UntitledCount = 0;

    // A fresh empty circuit, undo copy and clipboard, centred in the current
    // work area at zoom 5 (or MinZoom when larger); the work area then goes
    // back to its default size.
    void NewCircuits();
    // MinZoom from the work area, and the circuit's zoom raised to it (its
    // pieces laid out again at the new zoom).
    void RaiseZoomToMinimum();

    // Replaces the undo copy with a copy of the circuit (start point 0, 0 in
    // the current work area; Modified and ShowRulers as a new circuit has
    // them; the outlines are recomputed at the copy's next layout).
    void KeepCircuit();
    // Exchanges the circuit and its undo copy: undo, and the next one redo.
    void SwitchCircuit();
};
