/*
 * Gathers what a drawn design view depends on into a key that can be compared with an earlier one,
 * and keeps a private copy of the drawn pixels. The key is a plain snapshot; the canvas and the
 * selection go in as pointers and are compared by address, so a change inside a selected shape
 * leaves the key equal.
 */
#include "model/views/view_picture.h"

#include "common/canvas.h"
#include "model/views/c_plandor.h"
#include "model/views/t_displaylist.h"

#include <QImage>

#include <cstring>

ViewPictureKey ViewPictureKey::Of(const C_PLANDOR& view, const T_DISPLAYLIST& list) {
    ViewPictureKey k;
    k.Canvas = view.Canvas;
    // A canvas that draws on a printer has no image, so its size counts as 0 by 0.
    const QImage* image = view.Canvas ? view.Canvas->image() : nullptr;
    k.Width = image ? image->width() : 0;
    k.Height = image ? image->height() : 0;
    k.ClientWidth = view.ClientWidth;
    k.ClientHeight = view.ClientHeight;
    k.Zoom = view.Zoom;
    k.Ruler = view.Ruler;
    k.Grid = view.Grid;
    k.Metric = view.Metric();
    k.GridX = view.GridX;
    k.GridY = view.GridY;
    k.Filled = view.Render.Filled;
    k.ShowPartCodes = view.Render.ShowPartCodes;
    k.ShowPoints = view.ShowPoints;
    k.SkipUnseen = list.SkipUnseen;
    k.Colour = view.Render.Colour;
    k.HighlightColour = view.Render.HighlightColour;
    k.SelectedShape = view.SelectedShape;
    k.SelectedTrack = view.SelectedTrack;
    k.SelectFirst = view.SelectFirst;
    k.SelectLast = view.SelectLast;
    return k;
}

void KeepCopy(QImage& kept, const QImage& image) {
    if (kept.constBits() == image.constBits() && kept.size() == image.size())
        return; // the same pixels, shared
    // The whole buffer is copied in one go, padding included, so the line lengths must agree as
    // well as size and format.
    if (kept.size() == image.size() && kept.format() == image.format() &&
        kept.bytesPerLine() == image.bytesPerLine())
        std::memcpy(kept.bits(), image.constBits(), size_t(image.sizeInBytes()));
    else
        kept = image.copy();
}
