#pragma once

#include <QString>

class F_FREEHAND;
class ValueLineReader;
class ValueLineWriter;

// The freehand block, part of the room, design and library files.

// Reads one freehand block, replacing the drawing's shapes. Returns an error
// text, empty unless shapes or points beyond the capacities had to be
// dropped, pen widths beyond the shape's limits were brought within them, or
// shapes with a point no view can draw were left out. A file that ends
// inside the block ends the drawing (file.ranOut() tells): the shape being
// read keeps the points read whole, or is left out when it has none.
[[nodiscard]] QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& file);
// Writes the drawing as one freehand block.
void WriteFreehandBlock(const F_FREEHAND& drawing, ValueLineWriter& file);
