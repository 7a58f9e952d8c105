#pragma once

#include <QImage>
#include <QString>

#include <array>

// The planner's own pictures, drawn in code: toolbar faces, the marks the
// refresh draws on pieces, the emblem and the icon kinds.

// A 16 x 16 toolbar face by the name of its button ("ToolButton9", ...).
// Unknown names give a plain generic face.
QImage ToolFace(const QString& buttonName);

// The face of the tool button that inserts a piece type, so that a piece
// looks the same wherever it is listed.
QImage PieceFace(int pieceType);

// 16 x 16 marks drawn centred on a piece: a fixed piece and the first piece.
// Their background is transparent.
QImage FixedMark();
QImage FirstPieceMark();

// 120 x 90 emblem on white (white is drawn transparent).
QImage MakeEmblem();

// 32 x 32 pictures of the icon kinds 1 to 5, then the same selected, on a
// see-through background.
std::array<QImage, 10> MakeIconImages();

// The large picture of the About box and the question mark of the save
// question.
QImage AboutPicture();
