#pragma once

#include <QCursor>

// The program's own screen cursors: crMover (-30) for moving and crDrag
// (-31) for dragging parts.
constexpr int crMover = -30;
constexpr int crDrag = -31;

void RegisterScreenCursors();
// The cursor of a screen cursor number; the arrow for unknown numbers.
QCursor ScreenCursor(int id);
