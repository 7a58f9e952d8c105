#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class PlannerDocument;
class TCircuit;

enum class MouseButton { Left, Right, Middle };

// What a press on the drawing asks of the window.
struct PressResult {
    bool refresh = true;           // refresh the window afterwards
    bool startDrag = false;        // track the pointer until release (measuring or an icon)
    std::optional<QString> status; // for the first status panel
    // The border buttons' pressed state, where the press decides it.
    std::optional<bool> outerBorderDown;
    std::optional<bool> innerBorderDown;
};

// The pointer on the drawing and on the work area's corner handle: icon
// placing, selection by click, measuring, icon dragging and resizing the
// work area. Positions are pixels of the drawing (of the handle for the
// handle's own events); the document gives the zoom and the work area.
class DrawingMouse {
public:
    bool IconMode = false;     // the next press places an icon of IconKind
    bool Measuring = false;    // a right-button drag measures a distance
    bool ResizingArea = false; // the corner handle is being dragged
    int IconKind = 1;          // kind of the next icon (1 Lap Counter .. 5 Power Source)
    int PressX = 0;
    int PressY = 0;
    int MeasureEndX = 0;
    int MeasureEndY = 0;
    int RulerMarkX = -17; // off the ruler
    int RulerMarkY = -17;
    int DraggedIcon = 0; // slot 1..40 of the icon under the pointer's drag, 0 none

    // A drag (measuring or an icon) armed by a press begins once the pointer
    // has moved more than 2 pixels from it.
    bool DragArmed = false;
    bool Dragging = false;
    QPoint DragOrigin;
    void ArmDrag(QPoint pixel);
    // True while dragging, from the step that passes the threshold on.
    bool DragStep(QPoint pixel);

    // The refresh cancels icon placing and measuring.
    void Reset();

    PressResult Press(PlannerDocument& doc, MouseButton button, bool shift, QPoint pixel);
    // A measuring drag step: the new distance text, or nothing when the
    // pointer moved at most one pixel each way since the last end.
    std::optional<QString> MeasureTo(const PlannerDocument& doc, QPoint pixel);
    // An icon drag step: moves the dragged icon with the pointer, kept within
    // the work area. False when nothing moved.
    bool DragIconTo(PlannerDocument& doc, QPoint pixel);
    void EndDrag();

    void HandlePress(QPoint pixel);
    // The outline's size in pixels for the handle at `pixel`, the work area
    // kept within 1000..12000 mm; `drawing` is the drawing's size in pixels.
    QSize HandleOutline(const PlannerDocument& doc, QPoint pixel, QSize drawing) const;
    // The new work area: the undo copy, then the size the outline showed.
    void HandleRelease(PlannerDocument& doc, QPoint pixel);

private:
    bool placeIcon(PlannerDocument& doc, QPoint pixel);
    int iconAt(const PlannerDocument& doc, QPoint pixel) const;
    void selectRange(PlannerDocument& doc, QPoint pixel);
    PressResult clickPiece(PlannerDocument& doc, QPoint pixel);
};

// Widens SelFirst..SelLast so that it holds no odd number of Starting
// Chicane pieces, then of Adaptation Chicane pieces.
void KeepChicanePairsWhole(TCircuit& circuit);
