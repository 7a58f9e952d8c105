#pragma once

#include <QString>

class P_PANEL;
class ValueLineReader;

// Reads a view's pan offset (x, then y, in pixels) from a design or room
// file. An offset out of range is refused, and so is one the file ends
// before: the view keeps its offset. Returns the message of a refused
// value, empty otherwise (file.ranOut() tells of the end).
[[nodiscard]] QString ReadPanOffset(ValueLineReader& file, P_PANEL& view);
