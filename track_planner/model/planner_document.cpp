/*
 * Creates, copies and swaps the document's circuits and raises Zoom to MinZoom where needed.
 * KeepCircuit has to run before an edit, or SwitchCircuit cannot bring back the state before it.
 */
#include "model/planner_document.h"

#include <utility>

#include "model/refresh_logic.h"

void PlannerDocument::NewCircuits() {
    const int x = WorkWidth / 2;
    const int y = WorkHeight / 2;
    Circuit = TCircuit(x, y, WorkWidth, WorkHeight);
    UndoCircuit = TCircuit(x, y, WorkWidth, WorkHeight);
    TrackClipboard = TCircuit(x, y, WorkWidth, WorkHeight);
    Circuit.Zoom = 5;
    MinZoom = ComputeMinZoom(WorkWidth, WorkHeight);
    if (MinZoom > Circuit.Zoom)
        Circuit.Zoom = MinZoom;
    // Reset last, because the circuits and MinZoom above are built from the work area as it was on
    // entry.
    WorkWidth = DefaultWorkWidth;
    WorkHeight = DefaultWorkHeight;
}

void PlannerDocument::RaiseZoomToMinimum() {
    MinZoom = ComputeMinZoom(WorkWidth, WorkHeight);
    if (MinZoom > Circuit.Zoom) {
        Circuit.Zoom = MinZoom;
        // The outlines in pixels belong to the old zoom.
        if (Circuit.Count() > 0)
            Circuit.Relayout(0);
    }
}

void PlannerDocument::KeepCircuit() {
    TCircuit copy = Circuit;
    // Supplies a new circuit's values; they go into the copy, so the live circuit keeps its own.
    const TCircuit fresh(0, 0, WorkWidth, WorkHeight);
    copy.Modified = fresh.Modified;
    copy.ShowRulers = fresh.ShowRulers;
    copy.AreaWidth = fresh.AreaWidth;
    copy.AreaHeight = fresh.AreaHeight;
    UndoCircuit = std::move(copy);
}

void PlannerDocument::SwitchCircuit() {
    std::swap(Circuit, UndoCircuit);
}
