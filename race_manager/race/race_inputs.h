#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct XlqSettings;

// Settings that the start and finish dialogs read. The defaults are the
// first-start values.
struct TRaceInputs {
    bool laneRotation = true;  // "Automatic lane rotation"
    int settingsLaneCount = 2; // lanes chosen in the settings dialog (1..8)
    std::array<QString, 8> points{"5", "3", "2", "1", "0", "0", "0", "0"}; // 1st..8th
    // Colours of the main window's lane number cells, 0x00BBGGRR.
    std::array<std::uint32_t, 8> laneColours{0x808080, 0x00FFFF, 0x0000FF, 0xFFFFFF,
                                             0xFF0000, 0x00FF00, 0xFF00FF, 0xC0C0C0};
};

// The inputs from the settings in force; a lane choice without a selection
// gives the applied lane count.
TRaceInputs raceInputsFrom(const XlqSettings& settings, int appliedLaneCount);
