#pragma once

#include "common/colour.h"

// Colours are 24-bit values $BBGGRR (common/colour.h); NoColour draws or
// fills nothing.
using Colour = TColor;
constexpr Colour NoColour = clNone;

// The four board colours a circuit offers.
constexpr Colour BoardWhite = 0xFFFFFF;
constexpr Colour BoardGrey = 0xA0A0A0;
constexpr Colour BoardGreen = 0x60A060;
constexpr Colour BoardBrown = 0x7090A0;
