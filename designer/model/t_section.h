#pragma once

#include <cstdint>

class L_PARTDEF;

enum SectionStatus : std::uint8_t {
    SECTION_LEFT = 1,
    SECTION_RIGHT = 2,
    SECTION_INNERBORDER = 4,
    SECTION_OUTERBORDER = 8,
};

// One placed part of a track.
struct T_SECTION {
    std::int8_t Height = 0;    // drawing order, lower first
    std::uint8_t Status = 0;   // SECTION_* bits
    L_PARTDEF* Part = nullptr; // a part of the active brand, or the placeholder
};

// Exchanges the hand bits; border bits and Changed are left alone.
T_SECTION* FlipSection(T_SECTION* section);
