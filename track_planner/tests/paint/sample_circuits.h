/*
 * Supplies ready-made circuits, an emblem and icon faces, each returned by value so that a test
 * can alter its own copy. Both circuit builders take the same path: set the start, append the
 * pieces, lay out, set flags on chosen pieces while computing each outline, and lay out once more.
 * The flags are addressed by position in the append order, so a piece inserted or removed shifts
 * all later ones.
 */
#pragma once

#include "model/circuit.h"

#include <QImage>
#include <QPainter>

#include <array>

// Closed circuits for pictures and benchmarks, built through the model the
// way the insert commands do.
namespace samples {

// Does not lay out, so a builder must call Relayout after its last piece.
inline void append(TCircuit& c, int type, int mirror = 0, int brand = BrandNinco) {
    c.AppendPiece(std::uint8_t(type), std::uint8_t(mirror), std::uint8_t(brand));
}

// A NINCO oval with a changeover, a starting straight, borders, kerbs,
// barriers and a patch of sand; then SCX pieces on a second loop.
inline TCircuit mixedOval(int lanes = 1) {
    TCircuit c(0, 0);
    c.LaneFactor = std::uint8_t(lanes);
    c.StartX = 600;
    c.StartY = 300;
    append(c, StartingStraight);
    append(c, StandardStraight);
    append(c, ChangeoverTrack);
    for (int i = 0; i < 4; ++i)
        append(c, StandardCurve);
    append(c, StandardStraight);
    append(c, HalfStraight);
    append(c, QuarterStraight);
    append(c, StandardStraight);
    append(c, HalfStraight);
    append(c, QuarterStraight);
    append(c, OuterCurve);
    append(c, OuterCurve);
    append(c, SuperOuterCurve);
    append(c, SuperOuterCurve);
    append(c, InnerCurve);
    append(c, InnerCurve);
    append(c, StandardStraight);
    c.Relayout(0);
    // Positions run from 1 to Count() inclusive.
    for (int i = 1; i <= c.Count(); ++i) {
        TTrack& t = c.Piece(i);
        // The four standard curves; barrier index 1 is the outer side.
        if (i >= 4 && i <= 7) {
            t.OuterBorder = 1;
            t.CrashBarriers[1] = 1;
        }
        if (i == 2) {
            t.InnerBorder = 1;
            t.OuterHalfB = 1;
        }
        // Pieces 9 and 12 are the two half straights, and 16 is the first super outer curve.
        if (i == 9)
            t.Terrain = 1;
        if (i == 12)
            t.Terrain = 3;
        if (i == 16)
            t.InnerBorder = 1;
        // Must follow the flags above, since the outline is computed from the piece as it stands.
        t.ComputeOutline(c);
    }
    c.Relayout(0);
    return c;
}

// An SCX loop with chicanes, borders and half borders.
inline TCircuit scxLoop(int lanes = 1) {
    TCircuit c(0, 0);
    c.LaneFactor = std::uint8_t(lanes);
    // Does not replace the brand argument below, because append falls back to NINCO when none is
    // given.
    c.DefaultBrand = BrandScx;
    c.StartX = 600;
    c.StartY = 300;
    append(c, StartingStraight, 0, BrandScx);
    append(c, StartingChicane, 0, BrandScx);
    append(c, StraightChicane, 0, BrandScx);
    append(c, StandardStraight, 0, BrandScx);
    append(c, ChangeoverTrack, 0, BrandScx);
    for (int i = 0; i < 4; ++i)
        append(c, StandardCurve, 0, BrandScx);
    append(c, StandardStraight, 0, BrandScx);
    append(c, CurvedChicane, 0, BrandScx);
    append(c, StandardStraight, 0, BrandScx);
    append(c, HalfStraight, 0, BrandScx);
    append(c, QuarterStraight, 0, BrandScx);
    append(c, StandardCurve, 0, BrandScx);
    append(c, StandardCurve, 0, BrandScx);
    append(c, OuterCurve, 0, BrandScx);
    append(c, OuterCurve, 0, BrandScx);
    c.Relayout(0);
    for (int i = 1; i <= c.Count(); ++i) {
        TTrack& t = c.Piece(i);
        // A standard straight with a half border at its start; piece 10, the next standard
        // straight, has one at its end.
        if (i == 4) {
            t.OuterHalfB = 1;
            t.InnerBorder = 1;
        }
        if (i == 10)
            t.OuterHalfA = 1;
        // The four curves after the changeover, with borders and barriers on both sides.
        if (i >= 6 && i <= 9) {
            t.OuterBorder = 1;
            t.InnerBorder = 1;
            t.CrashBarriers[1] = 1;
            t.CrashBarriers[0] = 1;
        }
        // The half straight behind the curved chicane.
        if (i == 13)
            t.Terrain = 2;
        t.ComputeOutline(c);
    }
    c.Relayout(0);
    return c;
}

// Pictures the program would ship: a framed emblem and ten icon faces.
inline QImage emblem() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 160));
    // The frame's last column is 2 + 115 = 117 and last row 2 + 85 = 87, leaving a margin of two
    // pixels on every side.
    p.drawRect(2, 2, 115, 85);
    p.drawText(QRect(0, 0, 120, 90), Qt::AlignCenter, QStringLiteral("Veramo"));
    return image;
}

inline std::array<QImage, 10> iconFaces() {
    std::array<QImage, 10> faces;
    for (int i = 0; i < 10; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setBrush(i < 5 ? QColor(255, 200, 0) : QColor(0, 0, 255));
        p.drawEllipse(2, 2, 27, 27);
        // Both colours are numbered 1 to 5: face 7 is blue and shows 7 % 5 + 1 = 3.
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::number(i % 5 + 1));
        faces[size_t(i)] = image;
    }
    return faces;
}

} // namespace samples
