#pragma once

#include <QString>

class C_PLANDOR;
class C_ROOM;
class L_DEFINITIONS;

// Design files (".tr3"): the brand, the design view's pan offset, the
// tracks with their sections and the sketch.

// Reads the file named by the design's FileName into the design view. The
// result is an error text, empty when all went well. A design read with any
// message but that its file does not exist is named untitled, so that a
// plain Save cannot write what was read over the file.
[[nodiscard]] QString LoadDesign(C_PLANDOR& view, L_DEFINITIONS& library);

// Writes the design view to the file named by the design's FileName and
// clears the changed flags. When the file cannot be written the result is
// an error text, the old file is untouched and the flags stay set.
[[nodiscard]] QString SaveDesign(C_PLANDOR& view);

// Imports an older design (".tr2") with the parts of the design's brand.
[[nodiscard]] QString ImportTr2(C_PLANDOR& view, L_DEFINITIONS& library, const QString& path);

// Room files (".rm3"): the room view's pan offset and the outline.
// Reads the named file into the room view. A file that does not exist gives
// an empty room under that name, silently; one that cannot be opened (a
// folder, a pipe, unreadable, too large) leaves the room as it was and says
// why. A room read with any message is named untitled, as a design is.
[[nodiscard]] QString LoadRoom(C_ROOM& room, const QString& fileName);
// An error text when the file cannot be written (the old file is kept).
[[nodiscard]] QString SaveRoom(C_ROOM& room);
