#pragma once

#include <QCursor>

// The designer's own screen cursors: crMover for moving the view and crDrag
// for dragging tracks. Negative numbers keep them apart from the platform's
// cursor shapes in the table of screen cursors.
constexpr int crMover = -30;
constexpr int crDrag = -31;

void RegisterScreenCursors();
// The cursor of a screen cursor number; the arrow for unknown numbers.
QCursor ScreenCursor(int id);
