#pragma once

#include <QString>

class F_FREEHAND;
class ValueLineReader;
class ValueLineWriter;

// The freehand block, part of the room, design and library files.

// Reads one freehand block, replacing the drawing's shapes. Returns an error
// text, empty unless pen widths beyond the shape's limits were brought
// within them or shapes with a point no view can draw were left out. A shape
// or point count that is no whole number within the capacities damages the
// file, and a file that ends inside the block ends the drawing (the
// reader's stopped() tells; the owner of the block says so): the shape being
// read is left out whole.
[[nodiscard]] QString ReadFreehandBlock(F_FREEHAND& drawing, ValueLineReader& file);
// Writes the drawing as one freehand block.
void WriteFreehandBlock(const F_FREEHAND& drawing, ValueLineWriter& file);
