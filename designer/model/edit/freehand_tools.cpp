/*
 * Turns canvas presses, moves and releases into edits of the current view's shapes. The edit mode
 * is the state: a step reads it, does its work and sets the next mode through the host. A press
 * that hits a point is first just remembered; MouseMove makes it a drag and MouseUp ends that
 * drag. Drawing a shape spans several presses, and between them the view's SelectedShape names the
 * shape in progress, so it is checked again before use.
 */
#include "model/edit/freehand_tools.h"

#include "common/canvas.h"
#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "model/f_freehand.h"
#include "model/library/field_input.h"
#include "model/numeric.h"
#include "model/views/canvas_control.h"

#include <cstdlib>

namespace {

// Text that does not read as an integer gives 0, so such a text size is stored as 0 and not
// refused.
int typedInteger(const QString& text) {
    return ReadTypedInt(text).value_or(0);
}

} // namespace

P_PANEL* FreehandTools::view() const {
    return m_app.CurrentPanel;
}

// The design and room views own their shapes; any other current view leads to the part editor's
// current part, whose silkscreen may not exist yet. Null therefore means no view, no part, or a
// part without a silkscreen when create is false.
F_FREEHAND* FreehandTools::Shapes(bool create) const {
    P_PANEL* v = view();
    if (!v)
        return nullptr;
    if (v == &m_app.DesignView)
        return &m_app.DesignView.Sketch;
    if (v == &m_app.RoomView)
        return &m_app.RoomView.Outline;
    L_PARTDEF* part = m_app.DefineView.CurrentPart;
    if (!part)
        return nullptr;
    if (!part->Silkscreen && create) {
        part->Silkscreen = std::make_unique<F_FREEHAND>();
        // The part editor keeps its own pointer to the shapes, which must follow the silkscreen
        // just made.
        m_app.DefineView.Shapes = part->Silkscreen.get();
    }
    return part->Silkscreen.get();
}

void FreehandTools::markEdited() {
    P_PANEL* v = view();
    if (v == &m_app.DesignView)
        m_app.DesignView.SketchChanged = true;
    else if (v == &m_app.RoomView)
        m_app.RoomView.Changed = true;
    else if (v == &m_app.DefineView)
        m_app.DefineView.DefinitionsChanged = true;
}

void FreehandTools::ClearSelection() {
    if (P_PANEL* v = view()) {
        v->SelectedShape = nullptr;
        v->SelectedPoint = -1;
    }
    m_pending = false;
}

QPointF FreehandTools::worldPoint(const P_PANEL& v, int x, int y) const {
    float wx = v.WorldX(x);
    float wy = v.WorldY(y);
    // Snapping comes after the conversion, so the grid applies in world units whatever the zoom.
    m_host.SnapToGrid(wx, wy);
    return QPointF(wx, wy);
}

// The shape being drawn, when it still is one of the current view's shapes:
// an undo, a tab change or another part on the part editor may have taken it.
F_SHAPE* FreehandTools::drawnShape() const {
    P_PANEL* v = view();
    F_FREEHAND* shapes = Shapes(false);
    // The list is asked about the pointer before anything reads through it, because the shape may
    // have been deleted since it was selected.
    if (!v || !shapes || !v->SelectedShape || shapes->ShapeIndex(v->SelectedShape) < 0)
        return nullptr;
    return v->SelectedShape;
}

// Selects the shape point under the pointer, if any, as a drag to come.
void FreehandTools::grab(P_PANEL& v, int x, int y) {
    F_FREEHAND* shapes = Shapes(false);
    F_SHAPE* shape = shapes ? shapes->FindShapeAtPoint(v.Render, x, y) : nullptr;
    const int index = shape ? shape->PointAt(v.Render, x, y) : -1;
    // A miss leaves the earlier selection alone; a caller that wants it gone clears it first, as
    // the Select mode does.
    if (index < 0)
        return;
    v.SelectedShape = shape;
    v.SelectedPoint = index;
    m_pending = true;
    m_press = QPoint(x, y);
}

F_SHAPE* FreehandTools::newShape() {
    F_FREEHAND* shapes = Shapes(true);
    return shapes ? shapes->AddShape() : nullptr;
}

// Why newShape gave none: the shapes are full (or there are none to add to).
EditResult FreehandTools::noNewShape() const {
    return Shapes(false) ? EditResult::Refused(ShapesFullMessage()) : EditResult{};
}

EditResult FreehandTools::MouseDown(bool rightButton, int x, int y) {
    P_PANEL* v = view();
    if (!v)
        return {};
    // The ghost goes first, while its view and redraw count still match; the rest of the press may
    // change the mode or redraw.
    hideGhost();
    m_pending = false;
    if (rightButton) {
        switch (m_app.EditMode) {
        case EditMode::emStartMovePoint:
        case EditMode::emStartPolyline:
        case EditMode::emStartPolygon:
        case EditMode::emNextPoint:
        case EditMode::emText:
        case EditMode::emStartRectangle:
        case EditMode::emStartRectangleFill:
        case EditMode::emStartMeasurement:
        case EditMode::emMeasurement:
            // A shape being drawn keeps the points it has.
            ClearSelection();
            m_host.SetEditMode(EditMode::emSelect);
            m_app.RedrawActivePanel();
            break;
        default:
            break;
        }
        return {};
    }
    return leftDown(*v, x, y);
}

EditResult FreehandTools::leftDown(P_PANEL& v, int x, int y) {
    // Shapes are hit where they are drawn: unturned, around the view's origin.
    v.Render.Rotation = 0;
    v.Render.Scale = v.Zoom;
    v.Render.OriginX = v.OriginX();
    v.Render.OriginY = v.OriginY();
    switch (m_app.EditMode) {
    case EditMode::emSelect:
        // Clearing before the grab makes a click on empty canvas deselect. A click on a point
        // without a drag leaves the shape selected for the colour, width and delete buttons, as
        // MouseUp then returns early.
        ClearSelection();
        grab(v, x, y);
        m_host.UpdateToolButtons();
        m_app.DrawActivePanel();
        break;
    case EditMode::emStartMovePoint:
        grab(v, x, y);
        break;
    case EditMode::emNextPoint:
        return addPoint(v, x, y);
    case EditMode::emRectangle:
    case EditMode::emRectangleFill:
        closeRectangle(v, x, y);
        break;
    case EditMode::emStartPolyline:
    case EditMode::emStartPolygon:
    case EditMode::emStartRectangle:
    case EditMode::emStartRectangleFill:
        return startShape(v, x, y);
    case EditMode::emText:
        return placeText(v, x, y);
    case EditMode::emMeasurement:
        m_host.StopMeasure();
        // The redraw removes the old cross and has to come before startMeasure, which paints the
        // new one straight on the canvas.
        m_app.RedrawActivePanel();
        m_host.SetEditMode(EditMode::emStartMeasurement);
        startMeasure(v, x, y); // a click starts the next measurement at once
        break;
    case EditMode::emStartMeasurement:
        startMeasure(v, x, y);
        break;
    default:
        break;
    }
    return {};
}

// The press on a shape's point has become a drag.
void FreehandTools::startDrag() {
    m_pending = false;
    P_PANEL* v = view();
    F_SHAPE* shape = drawnShape();
    const EditMode mode = m_app.EditMode;
    // The press may have been taken over since (another tool, a tab change).
    if (!v || !shape || v->SelectedPoint < 0 || v->SelectedPoint >= shape->PointCount ||
        (mode != EditMode::emSelect && mode != EditMode::emStartMovePoint))
        return;
    // The drag starts at the press point, not at the present pointer, so the pixels spent on
    // passing the threshold count as movement too.
    m_state->DragStart = m_press;
    m_host.StartMeasure(m_press);
    if (mode == EditMode::emSelect) {
        // A shape drag works from a copy of all the points, a point move from the one coordinate
        // pair in DragOrigin.
        v->ShapeBackup = *shape;
        m_host.SetEditMode(EditMode::emDragShape);
    } else {
        const F_POINT& p = shape->Points[v->SelectedPoint];
        m_state->DragOrigin = QPointF(p.X, p.Y);
        m_host.SetEditMode(EditMode::emMovePoint);
    }
}

EditResult FreehandTools::addPoint(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = drawnShape();
    if (!shape) {
        ClearSelection();
        m_host.SetEditMode(EditMode::emSelect);
        return {};
    }
    const QPointF p = worldPoint(v, x, y);
    if (!shape->AddPoint(float(p.x()), float(p.y()))) {
        // A full shape keeps its points and the mode stays, so the right button is still there to
        // end the drawing.
        return EditResult::Refused(PointsFullMessage());
    }
    markEdited();
    m_host.StartMeasure(QPoint(x, y));
    m_app.RedrawActivePanel();
    return {};
}

void FreehandTools::closeRectangle(P_PANEL& v, int x, int y) {
    // The second press gives the corner opposite the first. The mode returns to Select even when
    // the shape has gone.
    if (F_SHAPE* shape = drawnShape()) {
        const QPointF p = worldPoint(v, x, y);
        shape->AddPoint(float(p.x()), float(p.y()));
        markEdited();
    }
    ClearSelection();
    m_host.SetEditMode(EditMode::emSelect);
    m_app.RedrawActivePanel();
}

EditResult FreehandTools::startShape(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = newShape();
    if (!shape)
        return noNewShape();
    const EditMode mode = m_app.EditMode;
    m_host.StartMeasure(QPoint(x, y));
    v.SelectedShape = shape;
    shape->Type = mode == EditMode::emStartPolyline    ? SHAPE_POLYLINE
                  : mode == EditMode::emStartPolygon   ? SHAPE_POLYGON
                  : mode == EditMode::emStartRectangle ? SHAPE_RECTANGLE
                                                       : SHAPE_FILLEDRECTANGLE;
    shape->Colour = v.Colour;
    shape->PenWidth = v.PenWidth;
    const QPointF p = worldPoint(v, x, y);
    shape->AddPoint(float(p.x()), float(p.y()));
    markEdited();
    m_app.RedrawActivePanel();
    // A rectangle waits for one more press, which closes it; polylines and polygons stay in
    // emNextPoint and take a point at each press until the mode is left.
    m_host.SetEditMode(mode == EditMode::emStartRectangle       ? EditMode::emRectangle
                       : mode == EditMode::emStartRectangleFill ? EditMode::emRectangleFill
                                                                : EditMode::emNextPoint);
    return {};
}

EditResult FreehandTools::placeText(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = newShape();
    if (!shape)
        return noNewShape();
    F_FREEHAND* shapes = Shapes(false);
    const int index = shapes->ShapeIndex(shape);
    QString text = QLatin1String("");
    QString size; // null: the dialog keeps the size it showed last
    if (!m_host.AskText(text, size))
        return {}; // the empty shape stays, and so does the mode
    // The dialog may have run other events: find the shape again by place.
    if (index >= shapes->ShapeCount)
        return {};
    shape = &shapes->ShapeList[index];
    v.SelectedShape = shape;
    shape->Type = SHAPE_TEXT;
    shape->Colour = v.Colour;
    shape->PenWidth = v.PenWidth;
    const QPointF p = worldPoint(v, x, y);
    shape->AddPoint(float(p.x()), float(p.y()));
    shape->Text = text;
    shape->TextSize = typedInteger(size);
    markEdited();
    ClearSelection();
    m_host.SetEditMode(EditMode::emSelect);
    m_app.RedrawActivePanel();
    return {};
}

void FreehandTools::startMeasure(P_PANEL& v, int x, int y) {
    m_host.StartMeasure(QPoint(x, y));
    if (TCanvas* canvas = v.Canvas) {
        canvas->pen.color = clGreen;
        canvas->pen.width = 1;
        canvas->pen.mode = TCanvas::pmCopy;
        canvas->pen.style = TCanvas::psSolid;
        canvas->moveTo(x, y - 3);
        canvas->lineTo(x, y + 4);
        canvas->moveTo(x - 3, y);
        canvas->lineTo(x + 4, y);
        if (v.Control)
            v.Control->changed();
    }
    m_host.SetEditMode(EditMode::emMeasurement);
}

void FreehandTools::MouseMove(int x, int y) {
    P_PANEL* v = view();
    if (!v)
        return;
    // The distance is the sum of both axes: with DragDistance 4, a move of 2 right and 2 down
    // starts the drag, while 3 right alone does not.
    if (m_pending && std::abs(x - m_press.x()) + std::abs(y - m_press.y()) >= DragDistance)
        startDrag();
    // The mode is read after startDrag, which may just have changed it, so the same event already
    // moves the shape or point.
    switch (m_app.EditMode) {
    case EditMode::emDragShape:
        drawShape(*v, x, y);
        break;
    case EditMode::emMovePoint:
        movePoint(*v, x, y);
        break;
    case EditMode::emNextPoint:
    case EditMode::emRectangle:
    case EditMode::emRectangleFill:
        showGhost(*v, x, y);
        break;
    default:
        hideGhost();
        break;
    }
}

void FreehandTools::showGhost(P_PANEL& v, int x, int y) {
    hideGhost();
    const F_SHAPE* shape = drawnShape();
    if (!shape || shape->PointCount == 0 || !v.Canvas)
        return;
    // The ghost runs from the last placed point, converted from world units, to the raw pointer
    // pixel; snapping waits until the point is placed.
    const F_POINT& last = shape->Points[shape->PointCount - 1];
    m_ghost.View = &v;
    m_ghost.Redraws = v.Redraws;
    m_ghost.Rectangle = m_app.EditMode != EditMode::emNextPoint;
    m_ghost.From = QPoint(screenCoord(v.ScreenX(last.X)), screenCoord(v.ScreenY(last.Y)));
    m_ghost.To = QPoint(x, y);
    drawGhost();
    m_ghost.Shown = true;
}

// Removes the ghost unless the canvas was drawn afresh since (which took it).
void FreehandTools::hideGhost() {
    // A ghost drawn at redraw count 7 is erased by drawing it again while the count is still 7. At
    // 8 the canvas no longer holds it, and a second exclusive-or would paint it instead. A ghost
    // on a view that is no longer current is just forgotten.
    if (m_ghost.Shown && m_ghost.View == view() && m_ghost.View->Redraws == m_ghost.Redraws)
        drawGhost();
    m_ghost.Shown = false;
}

void FreehandTools::drawGhost() {
    P_PANEL& v = *m_ghost.View;
    TCanvas* canvas = v.Canvas;
    if (!canvas)
        return;
    const TCanvas::PenState saved = canvas->pen;
    // White by exclusive-or shows black on the white board and white on black.
    canvas->pen = TCanvas::PenState{clWhite, 1, TCanvas::pmXor, TCanvas::psSolid};
    const QPoint a = m_ghost.From;
    const QPoint b = m_ghost.To;
    if (m_ghost.Rectangle) {
        const QPoint corners[5] = {a, {b.x(), a.y()}, b, {a.x(), b.y()}, a};
        canvas->polyline(corners, 5);
    } else {
        canvas->moveTo(a.x(), a.y());
        canvas->lineTo(b.x(), b.y());
    }
    canvas->pen = saved;
    if (v.Control)
        v.Control->changed();
}

// The shape follows the pointer rigidly; its grabbed point lands on the grid.
void FreehandTools::drawShape(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = drawnShape();
    const F_SHAPE& backup = v.ShapeBackup;
    if (!shape || v.SelectedPoint < 0 || v.SelectedPoint >= backup.PointCount)
        return;
    const F_POINT& b = backup.Points[v.SelectedPoint];
    // Pixels become world units through the zoom: with DragStart.x 100, x 130 and zoom 2, a
    // grabbed point at 10 goes to 25 before snapping.
    float qx = b.X - float((m_state->DragStart.x() - x) / double(v.Zoom));
    float qy = b.Y - float((m_state->DragStart.y() - y) / double(v.Zoom));
    m_host.SnapToGrid(qx, qy);
    // The snapped shift of the grabbed point is applied to the other points too, so the shape
    // keeps its form even when they lie off the grid.
    const float dx = qx - b.X;
    const float dy = qy - b.Y;
    // Positions come from the backup and not from the last step, so snapping errors do not add up
    // during the drag.
    for (int i = 0; i < backup.PointCount && i < shape->PointCount; ++i) {
        shape->Points[i].X = backup.Points[i].X + dx;
        shape->Points[i].Y = backup.Points[i].Y + dy;
    }
    markEdited();
    m_app.RedrawActivePanelOutline();
}

void FreehandTools::movePoint(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = drawnShape();
    if (!shape || v.SelectedPoint < 0 || v.SelectedPoint >= shape->PointCount)
        return;
    float qx = float(m_state->DragOrigin.x() - (m_state->DragStart.x() - x) / double(v.Zoom));
    float qy = float(m_state->DragOrigin.y() - (m_state->DragStart.y() - y) / double(v.Zoom));
    m_host.SnapToGrid(qx, qy);
    shape->Points[v.SelectedPoint] = F_POINT{qx, qy};
    markEdited();
    m_app.RedrawActivePanel();
}

void FreehandTools::MouseUp() {
    m_pending = false;
    const EditMode mode = m_app.EditMode;
    // Releases in the drawing modes do nothing here, since those advance by presses.
    if (mode != EditMode::emDragShape && mode != EditMode::emMovePoint)
        return;
    ClearSelection();
    // Dragging a shape ends in Select; moving a point returns to emStartMovePoint, ready for the
    // next point.
    m_host.SetEditMode(mode == EditMode::emDragShape ? EditMode::emSelect
                                                     : EditMode::emStartMovePoint);
    m_app.RedrawActivePanel();
}

void FreehandTools::ApplyColour() {
    // An equal colour does not mark the view as changed; the redraw happens either way.
    if (P_PANEL* v = view(); v && drawnShape() && v->SelectedShape->Colour != v->Colour) {
        v->SelectedShape->Colour = v->Colour;
        markEdited();
    }
    m_app.RedrawActivePanel();
}

void FreehandTools::ApplyPenWidth() {
    if (P_PANEL* v = view(); v && drawnShape() && v->SelectedShape->PenWidth != v->PenWidth) {
        v->SelectedShape->PenWidth = v->PenWidth;
        markEdited();
    }
    m_app.RedrawActivePanel();
}

void FreehandTools::DeleteSelectedShape() {
    F_FREEHAND* shapes = Shapes(false);
    F_SHAPE* shape = drawnShape();
    if (!shapes || !shape)
        return;
    if (!shapes->DeleteShape(shape))
        return;
    markEdited();
    // SelectedShape still points at the deleted shape and must not be kept.
    ClearSelection();
    m_host.UpdateToolButtons();
    // The part preview is gone with the redraw below.
    m_state->PreviewShown = false;
    m_host.SetEditMode(EditMode::emSelect);
    m_app.RedrawActivePanel();
}

bool FreehandTools::EditSelectedText() {
    F_SHAPE* shape = drawnShape();
    if (!shape)
        return false;
    QString text = shape->Text;
    QString size = QString::number(shape->TextSize);
    // Cancelling still returns true: the result says that a shape was selected, not that it was
    // edited.
    if (!m_host.AskText(text, size))
        return true;
    // Looked up afresh, because events run during the dialog may have removed the shape.
    if ((shape = drawnShape())) {
        shape->Text = text;
        shape->TextSize = typedInteger(size);
        markEdited();
    }
    m_app.RedrawActivePanel();
    return true;
}
