#pragma once

#include "model/views/view_picture.h"

#include <QImage>
#include <QRect>

#include <vector>

class C_PLANDOR;
class TCanvas;
class T_DISPLAYLIST;
class T_TRACK;

// The picture of the design view kept for pans. A pan by whole pixels moves
// it and has only what the move uncovers (and the rulers, which stay where
// they are) drawn anew. That is the picture a full redraw gives at the new
// place: every point a section or shape draws is worked out from the
// view's origin and the origin added last, so the same drawing moved by
// whole pixels lands on the same pixels moved. Kept while nothing but the
// pan changes; what a move could change otherwise (drawings reaching so far
// beyond the canvas that the canvas cuts them; grid dots that would not
// move along, which the grid's placing rules out but the move still checks)
// has the view drawn in full.
class PanPicture {
public:
    // The grid's dot columns and rows and its origin cross, when shown.
    struct Grid {
        std::vector<int> Xs;
        std::vector<int> Ys;
        QPoint Cross;
    };
    // What the picture depends on besides the pan.
    struct Key {
        ViewPictureKey View;
        int Shapes = 0;            // of the room outline and the sketch
        std::vector<float> Tracks; // in use, x, y, angle, sections of every track
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const C_PLANDOR& view, const T_DISPLAYLIST& list);

    // Keeps a copy of the view's 32-bit image, just drawn in full with the
    // list, as the picture at the given origin (the screen point of world
    // point 0); nothing when a move could not give the view exactly.
    void Keep(const Key& key, const C_PLANDOR& view, const T_DISPLAYLIST& list, double originX,
              double originY, const QImage& image);
    // Whether the view at the given origin is the kept picture moved by
    // whole pixels: how far, and what the move uncovers and the rulers
    // cover, as areas to draw anew (see T_DISPLAYLIST::Area).
    struct Move {
        int Dx = 0;
        int Dy = 0;
        std::vector<QRect> Uncovered;
        Grid Dots; // the grid's at the new place
    };
    bool Fits(const Key& key, const C_PLANDOR& view, double originX, double originY,
              Move& move) const;
    // Moves the kept picture to the new origin; what it uncovers holds
    // nothing defined until it is drawn. A picture still shared with the
    // view's image (Picture() given to it) is copied as it moves, which
    // leaves the view's image as it was.
    void MoveTo(const Move& move, double originX, double originY);
    QImage& Picture() { return m_picture; }
    void Drop() { m_kept = false; }

private:
    bool m_kept = false;
    Key m_key;
    double m_originX = 0.0;
    double m_originY = 0.0;
    Grid m_grid;
    QImage m_picture;
};
