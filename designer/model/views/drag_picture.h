#pragma once

#include "common/canvas.h"
#include "common/colour.h"
#include "model/views/view_picture.h"

#include <QImage>

#include <vector>

class C_PLANDOR;
class P_RENDER;
class T_DISPLAYLIST;
class T_TRACK;

// The picture under a track drag. Everything but the moving tracks is drawn
// once with each pixel's drawing order (its place in the display list); each
// later step of the drag copies that picture back and draws only the moving
// tracks' sections, each pixel where no later section covers it, which is
// the picture a full redraw gives. Kept only while nothing but the moving
// tracks' places changes; a drawing the orders cannot follow (see
// TCanvas::DepthLayer) is redrawn in full instead.
class DragPicture {
public:
    // What the picture depends on: view, canvas, selection and the still
    // tracks' places.
    struct Key {
        ViewPictureKey View;
        float OffsetX = 0.0f;
        float OffsetY = 0.0f;
        std::vector<const T_TRACK*> Moving;
        std::vector<int> MovingShape; // in use, angle, sections of each moving track
        std::vector<float> Still;     // in use, x, y, angle, sections of every other track
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const C_PLANDOR& view, const T_DISPLAYLIST& list,
                     const std::vector<const T_TRACK*>& moving);

    // Whether a step can draw on the kept picture, or is known to need the
    // full redraw, for this key.
    bool Ready(const Key& key) const { return m_state == State::Kept && key == m_key; }
    bool Refused(const Key& key) const { return m_state == State::Refused && key == m_key; }

    // Draws the display list but the moving tracks' sections, recording the
    // orders, keeps the picture, then draws the moving sections on it.
    // False when the orders could not be kept (the picture is then unfit).
    [[nodiscard]] bool Start(const Key& key, P_RENDER& R, const T_DISPLAYLIST& list);
    // Puts the kept picture back, moves the moving tracks' items to their
    // present places and draws them. False when that could not be done by
    // orders (the picture is then unfit).
    [[nodiscard]] bool Step(P_RENDER& R, T_DISPLAYLIST& list);
    // Remembers that this key needs full redraws.
    void Refuse(const Key& key);
    // Forgets the picture (the drag ended or something else was drawn).
    void Drop();

    // Shapes the painter draws (markers, silkscreens, part codes) are slow
    // to follow: beyond this many in one pass the drag is redrawn in full.
    int PaintLimit = 256;

private:
    enum class State { None, Kept, Refused };
    void findMoving(const T_DISPLAYLIST& list);
    [[nodiscard]] bool drawMoving(P_RENDER& R, const T_DISPLAYLIST& list);

    State m_state = State::None;
    Key m_key;
    QImage m_picture;
    TCanvas::DepthLayer m_depth;
    // Per moving track, the list positions of its sections from the first.
    std::vector<std::vector<int>> m_places;
    std::vector<int> m_movingItems; // all of them, in drawing order
};
