#include "model/views/c_plandor.h"

#include "common/canvas.h"
#include "model/trig_tables.h"
#include "model/views/view_set.h"

#include <QPaintDevice>

#include <algorithm>
#include <cstring>

C_PLANDOR::C_PLANDOR() : UndoRing(RingSize) {}

void C_PLANDOR::Init() {
    Ruler = true;
    Grid = false;
    OutOfStock = true;
    GridX = GridY = 10.0f;
    Zoom = 1.0f;
    OffsetX = OffsetY = 0.0f;
    Design.Clear();
    Sketch.Clear();
    SketchChanged = false;
    ResetUndo();
}

void C_PLANDOR::ClearChanged() {
    Design.SetChanged(false);
    SketchChanged = false;
}

void C_PLANDOR::Redraw() {
    ClearCanvas();
    Draw();
    keepPicture();
}

void C_PLANDOR::keepPicture() {
    QImage* image = Canvas ? Canvas->image() : nullptr;
    if (!Views || !image || Render.Canvas != Canvas || Render.Printing) {
        Pan.Drop();
        return;
    }
    Canvas->flush();
    m_panListBuilds = Views->DisplayList.Builds();
    Pan.Keep(PanPicture::KeyOf(*this, Views->DisplayList), *this, Views->DisplayList, OriginX(),
             OriginY(), *image);
}

bool C_PLANDOR::RedrawPanned() {
    Drag.Drop();
    QImage* image = Canvas ? Canvas->image() : nullptr;
    PanPicture::Move move;
    if (!Views || !image || Render.Canvas != Canvas || Render.Printing ||
        !Pan.Fits(PanPicture::KeyOf(*this, Views->DisplayList), *this, OriginX(), OriginY(),
                  move)) {
        Redraw();
        return false;
    }
    Pan.MoveTo(move, OriginX(), OriginY());
    drawUncovered(move, image->size());
    takeUncovered(move);
    Canvas->flush();
    // Shared, not copied: the first drawing on the view's image or the
    // next move of the picture copies it.
    *image = Pan.Picture();
    ++PictureMoves;
    return true;
}

// What the move uncovers and the rulers are drawn in full on a canvas of
// their own of the view's size (so that everything lands where a redraw
// puts it), starting from the state a redraw starts from; only those parts
// are taken into the picture.
void C_PLANDOR::drawUncovered(const PanPicture::Move& move, const QSize& size) {
    if (!m_panScratch || m_panScratch->width() != size.width() ||
        m_panScratch->height() != size.height())
        m_panScratch = std::make_unique<TCanvas>(size.width(), size.height());
    TCanvas& scratch = *m_panScratch;
    TCanvas* const canvas = Canvas;
    scratch.pen = canvas->pen;
    scratch.brush = canvas->brush;
    scratch.font = canvas->font;
    scratch.brush.color = clWhite;
    scratch.brush.style = TCanvas::bsSolid;
    std::vector<T_DISPLAYLIST::Area> areas;
    for (const QRect& r : move.Uncovered) {
        scratch.fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        areas.push_back(T_DISPLAYLIST::Area{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    scratch.pen.color = clWhite;
    scratch.pen.mode = TCanvas::pmCopy;

    Canvas = Render.Canvas = &scratch;
    drawFrame();
    drawUnderSections(false);
    m_panListBuilds = Views->DisplayList.Builds();
    Views->DisplayList.DrawWithin(Render, areas);
    Canvas = Render.Canvas = canvas;
    canvas->pen = scratch.pen;
    canvas->brush = scratch.brush;
    canvas->font = scratch.font;

    scratch.flush();
}

void C_PLANDOR::takeUncovered(const PanPicture::Move& move) {
    QImage& picture = Pan.Picture();
    const QImage& drawn = *m_panScratch->image();
    for (const QRect& r : move.Uncovered) {
        const size_t bytes = size_t(r.width()) * sizeof(quint32);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(picture.scanLine(y) + size_t(r.left()) * sizeof(quint32),
                        drawn.constScanLine(y) + size_t(r.left()) * sizeof(quint32), bytes);
    }
}

void C_PLANDOR::Draw() {
    drawFrame();
    drawContents();
}

void C_PLANDOR::drawFrame() {
    if (Ruler)
        DrawRuler();
    if (Grid)
        DrawGrid();
    Render.Rotation = 0;
    Render.OriginX = OriginX();
    Render.OriginY = OriginY();
}

void C_PLANDOR::RedrawMoving(const std::vector<const T_TRACK*>& moving) {
    const QImage* image = Canvas ? Canvas->image() : nullptr;
    // The kept picture stands for the whole canvas only when the view covers it.
    if (!Views || !image || moving.empty() || image->width() != ClientWidth ||
        image->height() != ClientHeight) {
        Drag.Drop();
        Redraw();
        return;
    }
    T_DISPLAYLIST& list = Views->DisplayList;
    const DragPicture::Key key = DragPicture::KeyOf(*this, list, moving);
    if (Drag.Ready(key)) {
        Canvas->pen.mode = TCanvas::pmCopy;
        Render.Rotation = 0;
        Render.OriginX = OriginX();
        Render.OriginY = OriginY();
        prepareSections();
        if (Drag.Step(Render, list))
            return;
    } else if (!Drag.Refused(key)) {
        ClearCanvas();
        drawFrame();
        drawUnderSections();
        if (Drag.Start(key, Render, list))
            return;
    }
    Drag.Refuse(key);
    Redraw();
}

void C_PLANDOR::drawContents() {
    drawUnderSections();
    if (Views)
        Views->DisplayList.DrawAll(Render);
}

// The room under everything, then the sketch, all from the render context's
// origin; then the display list is built for the sections, lowest first
// (or only moved along with a pan).
void C_PLANDOR::drawUnderSections(bool build) {
    const float originX = Render.OriginX;
    const float originY = Render.OriginY;
    Render.ShowPoints = false;
    if (Views)
        Views->RoomView.Outline.DrawAll(Render);
    Render.HighlightShape = SelectedShape;
    Render.Rotation = 0;
    Render.OriginX = originX;
    Render.OriginY = originY;
    Render.ShowPoints = Render.Printing ? false : ShowPoints;
    Sketch.DrawAll(Render);
    prepareSections();
    if (build || !Views || Views->DisplayList.Builds() != m_panListBuilds) {
        BuildDisplayList();
    } else {
        selectSections();
        Views->DisplayList.MoveOrigin(Render);
    }
}

void C_PLANDOR::prepareSections() {
    Render.HighlightShape = SelectedShape;
    Render.ShowPoints = false;
}

void C_PLANDOR::selectSections() {
    Render.SelectedTrack = SelectedTrack;
    Render.SelectFirst = SelectFirst;
    Render.SelectLast = SelectLast;
}

void C_PLANDOR::BuildDisplayList() {
    selectSections();
    if (!Views)
        return;
    T_DISPLAYLIST& list = Views->DisplayList;
    list.Clear();
    list.AddDesign(Render, Design);
    list.SortByHeight();
}

QString C_PLANDOR::Print(QPaintDevice* device) {
    if (!device)
        return QStringLiteral("No printer");
    const int pageWidth = device->width();
    const int pageHeight = device->height();
    if (pageWidth <= 0 || pageHeight <= 0)
        return QStringLiteral("The printer page has no size");
    // The page shows what the view shows, enlarged by the whole ratio of
    // page to view. A view without size counts as one page large, and a page
    // smaller than the view takes the fractional ratio, so the page is never
    // blank.
    const int viewWidth = ClientWidth > 0 ? ClientWidth : pageWidth;
    const int viewHeight = ClientHeight > 0 ? ClientHeight : pageHeight;
    double a = std::min(pageWidth / viewWidth, pageHeight / viewHeight);
    if (a < 1)
        a = std::min(double(pageWidth) / viewWidth, double(pageHeight) / viewHeight);

    // The job starts with a blank page, so that a printer or file that
    // cannot be started is known before anything is drawn, and an empty
    // design still prints its (empty) page.
    TCanvas printer(device);
    printer.brush.color = clWhite;
    printer.brush.style = TCanvas::bsSolid;
    printer.fillRect(0, 0, pageWidth, pageHeight);
    if (!device->paintingActive())
        return QStringLiteral("Cannot print the design !");

    const P_RENDER saved = Render;
    Render.Printing = true;
    Render.PrintMono = Views ? Views->PrintMono : false;
    Render.Canvas = &printer;
    Render.Filled = Filled;
    printer.pen.width = 2;
    Render.Scale = static_cast<float>(Zoom * 0.98 * a);
    Render.Rotation = 0;
    Render.OriginX = static_cast<float>(pageWidth / 2 + a * OffsetX);
    Render.OriginY = static_cast<float>(pageHeight / 2 + a * OffsetY);
    drawContents();
    printer.pen.width = 1;
    printer.flush();
    // Back to the screen: later ghosts and hits use this context.
    Render = saved;
    return QString();
}

void C_PLANDOR::notifyUndoState() {
    if (OnUndoStateChanged)
        OnUndoStateChanged(CanUndo(), CanRedo());
}

void C_PLANDOR::PushUndo() {
    UndoPosition = (UndoPosition + 1) % RingSize;
    UndoRing[UndoPosition] = Design;
    UndoCount = std::min(UndoCount + 1, RingSize - 1);
    RedoLimit = UndoCount;
    notifyUndoState();
}

void C_PLANDOR::ResetUndo() {
    UndoCount = UndoPosition = RedoLimit = 0;
    UndoRing[0] = Design;
    notifyUndoState();
}

void C_PLANDOR::restoreSnapshot() {
    Design = UndoRing[UndoPosition];
    notifyUndoState();
    SelectedTrack = nullptr;
    SelectedShape = nullptr;
    SelectedPoint = 0;
}

void C_PLANDOR::Undo() {
    if (UndoCount == 0)
        return;
    --UndoCount;
    UndoPosition = UndoPosition == 0 ? RingSize - 1 : UndoPosition - 1;
    restoreSnapshot();
}

void C_PLANDOR::Redo() {
    if (UndoCount >= RedoLimit)
        return;
    ++UndoCount;
    UndoPosition = (UndoPosition + 1) % RingSize;
    restoreSnapshot();
}
