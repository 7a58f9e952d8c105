/*
 * Brings the window into line with Document after a command or a resize. FormActualize clears
 * pointer state and cursors, settles the zoom, and only then paints, since the picture, rulers and
 * status texts depend on it; tool states follow. drawCircuit builds the picture with its marks and
 * keeps it in m_drawing, which the mouse code uses as its base. A resize does not repaint the
 * circuit, it only moves the handle and redraws visible rulers.
 */
#include "ui/veramo_form.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "model/refresh_logic.h"
#include "model/rounding.h"
#include "paint/circuit_paint.h"
#include "ui/image_view.h"
#include "ui/pictures.h"

namespace {

QPointF midpoint(const TTrack& p, int a, int b) {
    return (p.WorldPoints[a] + p.WorldPoints[b]) / 2;
}

// Where the first-piece mark sits on a piece of each type.
QPointF firstMarkPoint(const TTrack& p) {
    switch (p.TrackType) {
    case StandardStraight:
    case ChangeoverTrack:
    case StartingStraight:
    case StartingChicane:
        return midpoint(p, 2, 17);
    case HalfStraight:
    case StandardCurve:
    case OuterCurve:
    case SuperOuterCurve:
        return midpoint(p, 3, 16);
    default:
        return midpoint(p, 4, 15);
    }
}

void drawMark(QPainter& painter, const QImage& mark, QPointF world, double zoom) {
    // Zoom divides, so a larger value gives a smaller picture. The 8 pixels move the image's
    // corner so that the mark sits around the point: world 200 at zoom 2 is pixel 100, drawn from
    // 92.
    painter.drawImage(QPoint(rnd(world.x() / zoom) - 8, rnd(world.y() / zoom) - 8), mark);
}

} // namespace

void TVeramoForm::FormCreate() {
    Document.NewCircuits();
    drawCircuit();
}

void TVeramoForm::drawCircuit() {
    // Copied before each painting, so a template that was replaced or cleared in the document
    // takes effect here.
    m_pictures.templateBitmap = Document.TemplateBitmap;
    QImage image =
        PaintCircuitImage(Document.Circuit, Document.WorkWidth, Document.WorkHeight, m_pictures);
    paintMarks(image);
    m_drawing = image;
    Image1->setImage(image);
    placeHandle();
}

// The fixed pieces and the first piece carry a small mark.
void TVeramoForm::paintMarks(QImage& image) const {
    const TCircuit& Circuit = Document.Circuit;
    // Written as a negation so that a NaN zoom is refused too; drawMark divides by it.
    if (Circuit.Count() == 0 || !(Circuit.Zoom > 0))
        return;
    // Static, so the two marks are made at the first painting and reused afterwards.
    static const QImage fixedMark = FixedMark();
    static const QImage firstMark = FirstPieceMark();
    QPainter painter(&image);
    for (int i = 1; i <= Circuit.Count(); ++i) {
        const TTrack& p = Circuit.Piece(i);
        if (!p.Fixed)
            continue;
        const QPointF at =
            p.TrackType == StartingStraight ? midpoint(p, 1, 10) : midpoint(p, 5, 14);
        drawMark(painter, fixedMark, at, Circuit.Zoom);
    }
    // With single racing the mark goes on piece 9, so a circuit of 8 pieces or fewer gets none.
    const int first = Circuit.SingleRacing ? 9 : 1;
    if (first <= Circuit.Count())
        drawMark(painter, firstMark, firstMarkPoint(Circuit.Piece(first)), Circuit.Zoom);
}

void TVeramoForm::placeHandle() {
    const QRect r = Image1->geometry();
    // The handle covers the last 5 by 5 pixels inside the drawing: at 400 by 300 from the origin
    // it starts at 395, 295.
    Image4->setGeometry(r.left() + r.width() - 5, r.top() + r.height() - 5, 5, 5);
    Image4->raise();
    Shape1->setGeometry(r);
    QRect all = r;
    // isVisibleTo asks about the ruler's state within the canvas, so it also works while the
    // window itself is not shown yet.
    for (const ImageView* ruler : {Image2, Image3})
        if (ruler->isVisibleTo(m_canvas))
            all = all.united(ruler->geometry());
    // QRect::right is left plus width minus 1, hence the added 1: a width of 400 from 0 gives 399,
    // and the canvas becomes 400 wide.
    m_canvas->resize(all.right() + 1, all.bottom() + 1);
}

void TVeramoForm::recentreEmptyCircuit() {
    const QPoint start = EmptyStartPoint(Document.Circuit, Document.WorkWidth, Document.WorkHeight,
                                         ScrollBox1->viewport()->size(),
                                         QPoint(ScrollBox1->horizontalScrollBar()->value(),
                                                ScrollBox1->verticalScrollBar()->value()));
    // Overwrites the circuit's start, which is why both callers first check that there are no
    // pieces.
    Document.Circuit.StartX = start.x();
    Document.Circuit.StartY = start.y();
}

void TVeramoForm::FormResize() {
    if (!m_created)
        return;
    if (Document.Circuit.Count() == 0)
        recentreEmptyCircuit();
    placeHandle();
    if (Document.Circuit.ShowRulers)
        reDrawRuler();
}

void TVeramoForm::FormActualize() {
    // The menu rows of the enabling table come with the tool rows below.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    Image1->unsetCursor();
    // Pointer state does not outlast a refresh, so a handler that still needs it must read it
    // first, as Image1EndDrag does.
    Mouse.Reset();

    setWindowTitle(QStringLiteral("Veramo - ") + Document.Circuit.CircuitName);
    Document.RaiseZoomToMinimum();
    drawCircuit();
    // A larger work area can raise the zoom and widen the drawing: the
    // rulers follow both.
    if (Document.Circuit.ShowRulers &&
        (m_rulerZoom != Document.Circuit.Zoom || m_rulerDrawing != Image1->image().size()))
        reDrawRuler();

    m_panels[2]->setText(CircuitSizeText(Document.Circuit));
    m_panels[3]->setText(LaneLengthsText(Document.Circuit));

    if (Document.Circuit.Count() == 0)
        recentreEmptyCircuit();
    applyToolStates();
    refreshStockControl();
}

void TVeramoForm::applyToolStates() {
    const ToolStates states =
        ComputeToolStates(Document.Circuit, Document.TrackClipboard, Document.MinZoom);
    for (const auto& [name, state] : states) {
        QAction* a = control(name);
        if (!a)
            continue;
        // A state without a value leaves that property of the action as it was.
        if (state.enabled)
            a->setEnabled(*state.enabled);
        if (state.checked) {
            // Checkable comes first, because a checked state shows only on a checkable action.
            a->setCheckable(true);
            a->setChecked(*state.checked);
        }
    }
}
