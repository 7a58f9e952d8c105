#include "model/edit/freehand_tools.h"

#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "model/f_freehand.h"
#include "model/library/field_input.h"
#include "model/numeric.h"
#include "model/views/canvas_control.h"
#include "common/canvas.h"

#include <cstdlib>

namespace {

int typedInteger(const QString& text) {
    return ReadTypedInt(text).value_or(0);
}

} // namespace

P_PANEL* FreehandTools::view() const {
    return m_app.CurrentPanel;
}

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
    if (!part->Silkscreen && create)
        part->Silkscreen = std::make_unique<F_FREEHAND>();
    return part->Silkscreen.get();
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
    m_host.SnapToGrid(wx, wy);
    return QPointF(wx, wy);
}

// The shape being drawn, when it still is one of the current view's shapes:
// an undo, a tab change or another part on the part editor may have taken it.
F_SHAPE* FreehandTools::drawnShape() const {
    P_PANEL* v = view();
    F_FREEHAND* shapes = Shapes(false);
    if (!v || !shapes || !v->SelectedShape || shapes->ShapeIndex(v->SelectedShape) < 0)
        return nullptr;
    return v->SelectedShape;
}

// Selects the shape point under the pointer, if any, as a drag to come.
void FreehandTools::grab(P_PANEL& v, int x, int y) {
    F_FREEHAND* shapes = Shapes(false);
    F_SHAPE* shape = shapes ? shapes->FindShapeAtPoint(v.Render, x, y) : nullptr;
    const int index = shape ? shape->PointAt(v.Render, x, y) : -1;
    if (index < 0)
        return;
    v.SelectedShape = shape;
    v.SelectedPoint = index;
    m_pending = true;
    m_press = QPoint(x, y);
}

F_SHAPE* FreehandTools::newShape() {
    F_FREEHAND* shapes = Shapes(true);
    F_SHAPE* shape = shapes ? shapes->AddShape() : nullptr;
    if (shapes && !shape)
        m_host.ShowError(ShapesFullMessage());
    return shape;
}

void FreehandTools::MouseDown(bool rightButton, int x, int y) {
    P_PANEL* v = view();
    if (!v)
        return;
    hideGhost();
    m_pending = false;
    if (rightButton) {
        switch (m_app.EditMode) {
        case FREE_START_MOVE_POINT:
        case FREE_POLYLINE:
        case FREE_POLYGON:
        case FREE_NEXT_POINT:
        case FREE_TEXT:
        case FREE_RECTANGLE:
        case FREE_FILLED_RECTANGLE:
        case FREE_START_MEASURE:
        case FREE_MEASURE:
            // A shape being drawn keeps the points it has.
            ClearSelection();
            m_host.SetEditMode(FREE_SELECT);
            m_app.RedrawActivePanel();
            break;
        default:
            break;
        }
        return;
    }
    leftDown(*v, x, y);
}

void FreehandTools::leftDown(P_PANEL& v, int x, int y) {
    // Shapes are hit where they are drawn: unturned, around the view's origin.
    v.Render.Rotation = 0;
    v.Render.Scale = v.Zoom;
    v.Render.OriginX = v.OriginX();
    v.Render.OriginY = v.OriginY();
    switch (m_app.EditMode) {
    case FREE_SELECT:
        ClearSelection();
        grab(v, x, y);
        m_host.UpdateToolButtons();
        m_app.DrawActivePanel();
        break;
    case FREE_START_MOVE_POINT:
        grab(v, x, y);
        break;
    case FREE_NEXT_POINT:
        addPoint(v, x, y);
        break;
    case FREE_RECTANGLE_CORNER:
    case FREE_FILLED_RECTANGLE_CORNER:
        closeRectangle(v, x, y);
        break;
    case FREE_POLYLINE:
    case FREE_POLYGON:
    case FREE_RECTANGLE:
    case FREE_FILLED_RECTANGLE:
        startShape(v, x, y);
        break;
    case FREE_TEXT:
        placeText(v, x, y);
        break;
    case FREE_MEASURE:
        m_host.StopMeasure();
        m_app.RedrawActivePanel();
        m_host.SetEditMode(FREE_START_MEASURE);
        startMeasure(v, x, y); // a click starts the next measurement at once
        break;
    case FREE_START_MEASURE:
        startMeasure(v, x, y);
        break;
    default:
        break;
    }
}

// The press on a shape's point has become a drag.
void FreehandTools::startDrag() {
    m_pending = false;
    P_PANEL* v = view();
    F_SHAPE* shape = drawnShape();
    const int mode = m_app.EditMode;
    // The press may have been taken over since (another tool, a tab change).
    if (!v || !shape || v->SelectedPoint < 0 || v->SelectedPoint >= shape->PointCount ||
        (mode != FREE_SELECT && mode != FREE_START_MOVE_POINT))
        return;
    m_state->DragStart = m_press;
    m_host.StartMeasure(m_press);
    if (mode == FREE_SELECT) {
        v->ShapeBackup = *shape;
        m_host.SetEditMode(FREE_DRAG_SHAPE);
    } else {
        const F_POINT& p = shape->Points[v->SelectedPoint];
        m_state->DragOrigin = QPointF(p.X, p.Y);
        m_host.SetEditMode(FREE_MOVE_POINT);
    }
}

void FreehandTools::addPoint(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = drawnShape();
    if (!shape) {
        ClearSelection();
        m_host.SetEditMode(FREE_SELECT);
        return;
    }
    const QPointF p = worldPoint(v, x, y);
    if (!shape->AddPoint(float(p.x()), float(p.y()))) {
        m_host.ShowError(PointsFullMessage());
        return;
    }
    m_host.StartMeasure(QPoint(x, y));
    m_app.RedrawActivePanel();
}

void FreehandTools::closeRectangle(P_PANEL& v, int x, int y) {
    if (F_SHAPE* shape = drawnShape()) {
        const QPointF p = worldPoint(v, x, y);
        shape->AddPoint(float(p.x()), float(p.y()));
    }
    ClearSelection();
    m_host.SetEditMode(FREE_SELECT);
    m_app.RedrawActivePanel();
}

void FreehandTools::startShape(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = newShape();
    if (!shape)
        return;
    const int mode = m_app.EditMode;
    m_host.StartMeasure(QPoint(x, y));
    v.SelectedShape = shape;
    shape->Type = mode == FREE_POLYLINE    ? SHAPE_POLYLINE
                  : mode == FREE_POLYGON   ? SHAPE_POLYGON
                  : mode == FREE_RECTANGLE ? SHAPE_RECTANGLE
                                           : SHAPE_FILLEDRECTANGLE;
    shape->Colour = v.Colour;
    shape->PenWidth = v.PenWidth;
    const QPointF p = worldPoint(v, x, y);
    shape->AddPoint(float(p.x()), float(p.y()));
    m_app.RedrawActivePanel();
    m_host.SetEditMode(mode == FREE_RECTANGLE          ? FREE_RECTANGLE_CORNER
                       : mode == FREE_FILLED_RECTANGLE ? FREE_FILLED_RECTANGLE_CORNER
                                                       : FREE_NEXT_POINT);
}

void FreehandTools::placeText(P_PANEL& v, int x, int y) {
    F_SHAPE* shape = newShape();
    if (!shape)
        return;
    F_FREEHAND* shapes = Shapes(false);
    const int index = shapes->ShapeIndex(shape);
    QString text = QLatin1String("");
    QString size; // null: the dialog keeps the size it showed last
    if (!m_host.AskText(text, size))
        return; // the empty shape stays, and so does the mode
    // The dialog may have run other events: find the shape again by place.
    if (index >= shapes->ShapeCount)
        return;
    shape = &shapes->ShapeList[index];
    v.SelectedShape = shape;
    shape->Type = SHAPE_TEXT;
    shape->Colour = v.Colour;
    shape->PenWidth = v.PenWidth;
    const QPointF p = worldPoint(v, x, y);
    shape->AddPoint(float(p.x()), float(p.y()));
    shape->Text = text;
    shape->TextSize = typedInteger(size);
    ClearSelection();
    m_host.SetEditMode(FREE_SELECT);
    m_app.RedrawActivePanel();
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
    m_host.SetEditMode(FREE_MEASURE);
}

void FreehandTools::MouseMove(int x, int y) {
    P_PANEL* v = view();
    if (!v)
        return;
    if (m_pending && std::abs(x - m_press.x()) + std::abs(y - m_press.y()) >= DragDistance)
        startDrag();
    switch (m_app.EditMode) {
    case FREE_DRAG_SHAPE:
        drawShape(*v, x, y);
        break;
    case FREE_MOVE_POINT:
        movePoint(*v, x, y);
        break;
    case FREE_NEXT_POINT:
    case FREE_RECTANGLE_CORNER:
    case FREE_FILLED_RECTANGLE_CORNER:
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
    const F_POINT& last = shape->Points[shape->PointCount - 1];
    m_ghost.View = &v;
    m_ghost.Redraws = v.Redraws;
    m_ghost.Rectangle = m_app.EditMode != FREE_NEXT_POINT;
    m_ghost.From = QPoint(screenCoord(v.ScreenX(last.X)), screenCoord(v.ScreenY(last.Y)));
    m_ghost.To = QPoint(x, y);
    drawGhost();
    m_ghost.Shown = true;
}

// Removes the ghost unless the canvas was drawn afresh since (which took it).
void FreehandTools::hideGhost() {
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
    float qx = b.X - float((m_state->DragStart.x() - x) / double(v.Zoom));
    float qy = b.Y - float((m_state->DragStart.y() - y) / double(v.Zoom));
    m_host.SnapToGrid(qx, qy);
    const float dx = qx - b.X;
    const float dy = qy - b.Y;
    for (int i = 0; i < backup.PointCount && i < shape->PointCount; ++i) {
        shape->Points[i].X = backup.Points[i].X + dx;
        shape->Points[i].Y = backup.Points[i].Y + dy;
    }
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
    m_app.RedrawActivePanel();
}

void FreehandTools::MouseUp() {
    m_pending = false;
    const int mode = m_app.EditMode;
    if (mode != FREE_DRAG_SHAPE && mode != FREE_MOVE_POINT)
        return;
    ClearSelection();
    m_host.SetEditMode(mode == FREE_DRAG_SHAPE ? FREE_SELECT : FREE_START_MOVE_POINT);
    m_app.RedrawActivePanel();
}

void FreehandTools::ApplyColour() {
    if (P_PANEL* v = view(); v && drawnShape())
        v->SelectedShape->Colour = v->Colour;
    m_app.RedrawActivePanel();
}

void FreehandTools::ApplyPenWidth() {
    if (P_PANEL* v = view(); v && drawnShape())
        v->SelectedShape->PenWidth = v->PenWidth;
    m_app.RedrawActivePanel();
}

void FreehandTools::DeleteSelectedShape() {
    F_FREEHAND* shapes = Shapes(false);
    F_SHAPE* shape = drawnShape();
    if (!shapes || !shape)
        return;
    shapes->DeleteShape(shape);
    ClearSelection();
    m_host.UpdateToolButtons();
    // The part preview is gone with the redraw below.
    m_state->PreviewShown = false;
    m_host.SetEditMode(FREE_SELECT);
    m_app.RedrawActivePanel();
}

bool FreehandTools::EditSelectedText() {
    F_SHAPE* shape = drawnShape();
    if (!shape)
        return false;
    QString text = shape->Text;
    QString size = QString::number(shape->TextSize);
    if (!m_host.AskText(text, size))
        return true;
    if ((shape = drawnShape())) {
        shape->Text = text;
        shape->TextSize = typedInteger(size);
    }
    m_app.RedrawActivePanel();
    return true;
}
