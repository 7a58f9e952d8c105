#pragma once

#include <QIcon>

// The pictures of the drawing tools and of printing, drawn by the program so
// that each shows what its tool does.
enum class ToolIcon {
    Select,
    Move,
    Polyline,
    Polygon,
    Rectangle,
    FilledRectangle,
    Text,
    EditText,
    Colour,
    PenWidth,
    MovePoint,
    DeleteShape,
    Measure,
    Print,
};

QIcon ToolIconOf(ToolIcon icon);
