#pragma once

// The names of a design and a room that have no file yet. Saving a design of
// this name asks for a file first, and a room of this name is not reopened
// at the next start.
inline constexpr char UntitledDesignName[] = "untitled.tr3";
inline constexpr char UntitledRoomName[] = "untitled.rm3";
