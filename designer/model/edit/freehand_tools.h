#pragma once

#include "model/edit/edit_mode.h"
#include "model/edit/edit_result.h"
#include "model/edit/edit_state.h"

#include <QPoint>
#include <QString>

class A_APPL;
class F_FREEHAND;
class F_SHAPE;
class P_PANEL;

// What the freehand tools need of the window.
class FreehandHost {
public:
    virtual ~FreehandHost() = default;
    virtual void SetEditMode(EditMode mode) = 0;
    virtual void UpdateToolButtons() = 0;
    virtual void SnapToGrid(float& x, float& y) const = 0;
    // The status bar measures from this pixel until the Select mode.
    virtual void StartMeasure(QPoint from) = 0;
    virtual void StopMeasure() = 0;
    // The text dialog with the given text and size (a null size leaves the
    // dialog's own); true when it ends with OK, the texts then hold what was
    // entered.
    [[nodiscard]] virtual bool AskText(QString& text, QString& size) = 0;
};

// The freehand tools on the current view's shapes (the design sketch, the
// room outline or the current part's silkscreen): select and drag shapes,
// move points, draw polylines, polygons, rectangles and texts, measure.
// Fed with the canvas's mouse events in pixels; a drag begins once the
// pointer has moved DragDistance pixels from the press with the button held.
class FreehandTools {
public:
    FreehandTools(A_APPL& app, FreehandHost& host) : m_app(app), m_host(host) {}

    // A press returns what the window shows (a full shape list or shape).
    EditResult MouseDown(bool rightButton, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();

    // The shapes the current view edits; a part without a silkscreen gets an
    // empty one when `create` is set. None on the Info tab.
    F_FREEHAND* Shapes(bool create) const;

    // The buttons: the selected shape gets the view's colour or pen width;
    // deleting clears the selection and returns to the Select mode.
    void ApplyColour();
    void ApplyPenWidth();
    void DeleteSelectedShape();
    // The selected text shape's text and size (false without one).
    [[nodiscard]] bool EditSelectedText();
    // Clears the shape selection of the current view.
    void ClearSelection();

    int DragDistance = 4;
    // The edit state whose drag values the tools share with the other modes
    // (until one is given, a state of their own).
    void UseState(EditState& state) { m_state = &state; }

private:
    P_PANEL* view() const;
    QPointF worldPoint(const P_PANEL& v, int x, int y) const;
    F_SHAPE* drawnShape() const;
    EditResult leftDown(P_PANEL& v, int x, int y);
    void grab(P_PANEL& v, int x, int y);
    F_SHAPE* newShape();
    EditResult noNewShape() const;
    void startDrag();
    EditResult addPoint(P_PANEL& v, int x, int y);
    void closeRectangle(P_PANEL& v, int x, int y);
    EditResult startShape(P_PANEL& v, int x, int y);
    EditResult placeText(P_PANEL& v, int x, int y);
    void startMeasure(P_PANEL& v, int x, int y);
    void drawShape(P_PANEL& v, int x, int y);
    void movePoint(P_PANEL& v, int x, int y);
    // Marks what the current view's shapes belong to as changed: the
    // design, the room or the part library.
    void markEdited();

    void showGhost(P_PANEL& v, int x, int y);
    void hideGhost();
    void drawGhost();

    A_APPL& m_app;
    FreehandHost& m_host;
    EditState m_ownState;
    EditState* m_state = &m_ownState;
    // The line or rectangle from the shape being drawn to the pointer, drawn
    // by exclusive-or so that drawing it again removes it.
    struct Ghost {
        bool Shown = false;
        P_PANEL* View = nullptr;
        unsigned Redraws = 0;
        bool Rectangle = false;
        QPoint From;
        QPoint To;
    } m_ghost;
    // A press on a shape's point that becomes a drag once the pointer moves.
    bool m_pending = false;
    QPoint m_press;
};
