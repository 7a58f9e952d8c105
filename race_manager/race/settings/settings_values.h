#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Every setting of the race manager as the settings dialog holds it: texts
// exactly as typed, list choices as item indexes (-1 = no selection).
struct XlqSettings {
    // "Track"
    int raceLength = 5;  // laps, or minutes when time limited (1..9999)
    bool lapMode = true; // time-limited sessions
    bool showSettings = true;
    QString trackLength = "10.0";
    int trackScale = 1; // "1/24", "1/32", "1/43", "1/64"
    QString resetDelay = "5";
    QString falseStartDelay = "5";

    // "Interface"
    int port = 0; // 0 parallel, 1 joystick, -1 no selection (counts as joystick)
    QString portAddress = "$378";
    bool invertInput = false;
    bool multipleSignals = false;
    QString backend = "sim"; // sim, ppdev:<device>, raw, evdev:<device>

    // "Display"
    int qtyLanes = 1; // lanes = index + 1; -1 = no selection
    QString font = "Arial";
    std::uint32_t colour = 0x800000;
    std::array<std::uint32_t, 8> laneColours{0x808080, 0x00FFFF, 0x0000FF, 0xFFFFFF,
                                             0xFF0000, 0x00FF00, 0xFF00FF, 0xC0C0C0};
    bool fullScreen = false;

    // "Sounds": bare names are files in the program directory (the shipped ones).
    std::array<QString, 8> sounds{"start.wav", "finish.wav", "countdown.wav", "lap1.wav",
                                  "lap2.wav",  "lap3.wav",   "lap4.wav",      "fastest.wav"};

    // "Points"
    std::array<QString, 8> points{"5", "3", "2", "1", "0", "0", "0", "0"};
    bool laneRotation = true;

    bool operator==(const XlqSettings&) const = default;
};

namespace xlqsettings {

// An integer text: decimal with an optional sign, or hexadecimal after "$"
// or "0x". Surrounding blanks are ignored. Values must fit in 32 bits
// (signed, or unsigned for hexadecimal).
std::optional<std::int64_t> parseInteger(const QString& text);

// A decimal number as typed in a dialog: '.' or ',' as the separator,
// surrounding blanks ignored; no exponent, no infinity or NaN.
std::optional<double> parseDecimal(const QString& text);

// Names of the scale and list items.
inline constexpr std::array<const char*, 4> kScaleNames{"1/24", "1/32", "1/43", "1/64"};
inline constexpr std::array<const char*, 2> kPortNames{"Parallel", "Joystick"};

} // namespace xlqsettings
