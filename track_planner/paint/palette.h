#pragma once

#include "model/colour.h"

// Colours the piece and circuit painters share, $BBGGRR.
namespace PaintPalette {

constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Red = 0x0000FF;
constexpr Colour Blue = 0xFF0000; // selected pieces
constexpr Colour Green = 0x008000;
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour MidGrey = 0x808080;
constexpr Colour DarkGrey = 0x404040;
constexpr Colour ScxGrey = DarkGrey; // body of SCX pieces

// Ground under a piece and its borders: 1 sand, 2 snow, 3 water; asphalt
// (0) and unknown values give no colour.
constexpr Colour terrainColour(int terrain) {
    switch (terrain) {
    case 1:
        return 0x6EA5D3;
    case 2:
        return 0xD9D9D9;
    case 3:
        return 0xF1CF8B;
    default:
        return NoColour;
    }
}

} // namespace PaintPalette
