#pragma once

#include "model/t_displayitem.h"
#include "model/t_section.h"

#include <QPoint>
#include <QPointF>

// What a drag waits for before it starts: the pointer must leave the drag
// threshold around the press point with the left button held. Released
// earlier, the press was a plain click.
struct PendingDrag {
    enum Kind { None, Track, Join, Part };
    Kind What = None;
    QPoint Start;  // canvas pixel of the press
    int Index = 0; // the section index pressed on (Track, Join)
};

// The values a drag or preview keeps between mouse events, for the whole run.
struct EditState {
    // Where a pan, track drag, join drag, shape drag or point move began.
    QPoint DragStart;
    // At the same moment: the dragged track's start (cm), the view's pan
    // offsets (pixels), or a point's coordinates.
    QPointF DragOrigin;

    // A design display item drawn red as drop target or join candidate, and
    // the colour it had. Points into the design display list; dropped when
    // the view is redrawn.
    T_DISPLAYITEM* TargetItem = nullptr;
    TColor TargetColour = clBlack;
    unsigned TargetRedraws = 0; // the view's redraw count when it was drawn

    // The part carried from the selector, with its own copy of the section
    // (the selector's sections are rebuilt by every paint).
    T_DISPLAYITEM PartGhost;
    T_SECTION GhostSection;

    // The part preview at the end of the selected track.
    T_DISPLAYITEM PreviewItem;
    T_SECTION PreviewSection;
    bool PreviewShown = false;
    unsigned PreviewRedraws = 0; // the view's redraw count when it was drawn

    // The measuring tool's flag and start pixel.
    bool MeasureActive = false;
    QPoint MeasureStart;

    // The part selector entry under the pointer.
    const T_DISPLAYITEM* HoverItem = nullptr;

    PendingDrag Pending;
};
