#pragma once

#include "race/settings/settings_values.h"

#include <QString>

#include <cstdint>

// The values that the timing, the outputs and the sessions read, worked out
// from the settings dialog's values.
struct AppliedSettings {
    std::uint8_t laneCount = 2;
    std::int32_t raceLength = 5; // laps, or ms when time limited
    std::int32_t progressMax = 5;
    bool timeLimited = false;
    std::int32_t resetDelayMs = 5000;
    std::int32_t falseStartDelayMs = 5000;
    bool portIsParallel = true;
    std::uint16_t portAddress = 0x378;
    std::uint16_t outputPort = 0x378;
    bool invertInput = false;

    bool operator==(const AppliedSettings&) const = default;
};

namespace xlqsettings {

// The outcome of checking and converting the settings: the values, or the
// message that tells the user which field is wrong.
struct ApplyResult {
    AppliedSettings values;
    QString error; // empty when every value is usable
    bool ok() const { return error.isEmpty(); }
};

// Checks every field first, so a refused set of settings changes nothing.
ApplyResult computeApplied(const XlqSettings& settings);

// The kind of port access a backend text selects ("sim", "ppdev:/dev/parport0",
// "raw", "evdev:/dev/input/event3"); Unknown for anything else.
enum class BackendKind { Sim, Ppdev, Raw, Evdev, Unknown };
BackendKind backendKind(const QString& backend);
QString backendDevice(const QString& backend);

// Why the backend cannot use the port kind and address; empty when it can.
QString backendRefusal(const QString& backend, bool parallel, std::int64_t address);

} // namespace xlqsettings
