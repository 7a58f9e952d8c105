#include "ui/veramo_form.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "model/rounding.h"
#include "paint/circuit_paint.h"
#include "ui/globals.h"
#include "ui/image_view.h"
#include "ui/pictures.h"
#include "ui/refresh_logic.h"

namespace {

CircuitPictures currentPictures() {
    CircuitPictures pictures;
    pictures.templateBitmap = TemplateBitmap;
    pictures.emblem = EmblemBitmap;
    pictures.icons = IconImages;
    return pictures;
}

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
    painter.drawImage(QPoint(rnd(world.x() / zoom) - 8, rnd(world.y() / zoom) - 8), mark);
}

} // namespace

void TVeramoForm::FormCreate() {
    if (EmblemBitmap.isNull())
        EmblemBitmap = MakeEmblem();
    IconMode = false;
    if (IconImages[0].isNull())
        IconImages = MakeIconImages();
    ResizingArea = false;

    const int x = WorkWidth / 2;
    const int y = WorkHeight / 2;
    Circuit = TCircuit(x, y, WorkWidth, WorkHeight);
    UndoCircuit = TCircuit(x, y, WorkWidth, WorkHeight);
    TrackClipboard = TCircuit(x, y, WorkWidth, WorkHeight);
    Circuit.Zoom = 5;
    MinZoom = ComputeMinZoom(WorkWidth, WorkHeight);
    if (MinZoom > Circuit.Zoom)
        Circuit.Zoom = MinZoom;
    WorkWidth = 3000;
    WorkHeight = 2000;
    drawCircuit();
}

void TVeramoForm::drawCircuit() {
    QImage image = PaintCircuitImage(Circuit, WorkWidth, WorkHeight, currentPictures());
    paintMarks(image);
    Image1->setImage(image);
    placeHandle();
}

// The fixed pieces and the first piece carry a small mark.
void TVeramoForm::paintMarks(QImage& image) const {
    if (Circuit.Count() == 0 || !(Circuit.Zoom > 0))
        return;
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
    const int first = Circuit.SingleRacing ? 9 : 1;
    if (first <= Circuit.Count())
        drawMark(painter, firstMark, firstMarkPoint(Circuit.Piece(first)), Circuit.Zoom);
}

void TVeramoForm::placeHandle() {
    const QRect r = Image1->geometry();
    Image4->setGeometry(r.left() + r.width() - 5, r.top() + r.height() - 5, 5, 5);
    Image4->raise();
    Shape1->setGeometry(r);
    m_canvas->resize(r.right() + 1, r.bottom() + 1);
}

void TVeramoForm::recentreEmptyCircuit() {
    const QPoint start =
        EmptyStartPoint(Circuit, WorkWidth, WorkHeight, ScrollBox1->viewport()->size(),
                        QPoint(ScrollBox1->horizontalScrollBar()->value(),
                               ScrollBox1->verticalScrollBar()->value()));
    Circuit.StartX = start.x();
    Circuit.StartY = start.y();
}

void TVeramoForm::FormResize() {
    if (!m_created)
        return;
    if (Circuit.Count() == 0)
        recentreEmptyCircuit();
    placeHandle();
}

void TVeramoForm::FormActualize() {
    // The menu rows of the enabling table come with the tool rows below.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    Image1->unsetCursor();
    IconMode = false;
    Measuring = false;

    setWindowTitle(QStringLiteral("Veramo - ") + Circuit.CircuitName);

    MinZoom = ComputeMinZoom(WorkWidth, WorkHeight);
    if (MinZoom > Circuit.Zoom) {
        Circuit.Zoom = MinZoom;
        // The outlines in pixels belong to the old zoom.
        if (Circuit.Count() > 0)
            Circuit.Relayout(0);
    }

    drawCircuit();

    m_panels[2]->setText(CircuitSizeText(Circuit));
    m_panels[3]->setText(LaneLengthsText(Circuit));

    if (Circuit.Count() == 0)
        recentreEmptyCircuit();
    applyToolStates();
}

void TVeramoForm::applyToolStates() {
    const ToolStates states = ComputeToolStates(Circuit, TrackClipboard, MinZoom);
    for (const auto& [name, state] : states) {
        QAction* a = control(name);
        if (!a)
            continue;
        if (state.enabled)
            a->setEnabled(*state.enabled);
        if (state.checked) {
            a->setCheckable(true);
            a->setChecked(*state.checked);
        }
    }
}
