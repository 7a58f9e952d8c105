#pragma once

#include <QString>

class F_FREEHAND;
class ValueLineReader;
class ValueLineWriter;

// The freehand block, part of the room, design and library files.

// Reads one freehand block, replacing the drawing's shapes. Returns an error
// text, empty unless shapes or points beyond the capacities had to be dropped
// or pen widths beyond the shape's limits were brought within them.
[[nodiscard]] QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& file);
// Writes the drawing as one freehand block.
void WriteFreehandBlock(const F_FREEHAND& drawing, ValueLineWriter& file);
