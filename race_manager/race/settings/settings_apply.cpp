/*
 * Checks the settings as entered and converts them to the units the timing works with. Checks run
 * in a fixed order and the first failure returns its message, so the user sees one problem at a
 * time. Values are filled in along the way, so they are complete only when the error text is
 * empty.
 */
#include "race/settings/settings_apply.h"

#include "common/rounding.h"

namespace xlqsettings {

namespace {

// Largest delay whose milliseconds still fit the 32-bit timing values.
constexpr double kMaxDelaySeconds = 2147483.0;

// Writes seconds only on success; on an error the caller's value stays as it was.
QString checkDelay(const QString& text, const QString& label, double& seconds) {
    const auto v = parseDecimal(text);
    if (!v)
        return QString("%1 \"%2\" is not a number.").arg(label, text);
    if (*v < 0)
        return QString("%1 cannot be negative.").arg(label);
    if (*v > kMaxDelaySeconds)
        return QString("%1 is too large.").arg(label);
    seconds = *v;
    return {};
}

} // namespace

BackendKind backendKind(const QString& backend) {
    const QString kind = backend.section(':', 0, 0).trimmed().toLower();
    if (kind == "sim")
        return BackendKind::Sim;
    if (kind == "ppdev")
        return BackendKind::Ppdev;
    if (kind == "raw")
        return BackendKind::Raw;
    if (kind == "evdev")
        return BackendKind::Evdev;
    return BackendKind::Unknown;
}

// Takes everything after the first colon, so a device path may contain colons itself.
QString backendDevice(const QString& backend) {
    return backend.section(':', 1).trimmed();
}

QString backendRefusal(const QString& backend, bool parallel, std::int64_t address) {
    // The parallel port uses three registers from its base; the game port one.
    const std::int64_t top = parallel ? 0xFFFD : 0xFFFF;
    // Checked before the kind of access, so even "sim" needs an address in range. For a parallel
    // port $FFFD is the highest base, as its third register is then $FFFF.
    if (address < 1 || address > top)
        return QString("The port address must lie between 1 and $%1.")
            .arg(QString::number(top, 16).toUpper());
    switch (backendKind(backend)) {
    case BackendKind::Sim:
    case BackendKind::Raw:
        return {};
    case BackendKind::Ppdev:
        // Without a device name it is looked up by the port address.
        if (!parallel)
            return "The parallel port device (ppdev) cannot read a joystick port.";
        return {};
    case BackendKind::Evdev:
        if (parallel)
            return "An input device (evdev) can only stand in for the joystick port.";
        if (backendDevice(backend).isEmpty())
            return "Name the input device, for example evdev:/dev/input/event3.";
        return {};
    case BackendKind::Unknown:
        break;
    }
    return QString("Unknown port access \"%1\".").arg(backend);
}

ApplyResult computeApplied(const XlqSettings& s) {
    ApplyResult r;
    AppliedSettings& a = r.values;

    if (s.qtyLanes < 0 || s.qtyLanes > 7) {
        r.error = "Choose a number of lanes from 1 to 8.";
        return r;
    }
    // The setting is a list index counting from 0, so 0 means one lane and 7 means eight.
    a.laneCount = static_cast<std::uint8_t>(s.qtyLanes + 1);

    if (s.raceLength < 1 || s.raceLength > 9999) {
        r.error = "The race length must be a whole number from 1 to 9999.";
        return r;
    }

    double resetSeconds = 0;
    double falseSeconds = 0;
    // The message is stored and tested in one step; an empty text lets the checks go on.
    if (r.error = checkDelay(s.resetDelay, "The sensor reset delay", resetSeconds);
        !r.error.isEmpty())
        return r;
    if (r.error = checkDelay(s.falseStartDelay, "The false start penalty", falseSeconds);
        !r.error.isEmpty())
        return r;
    // The delay is the divisor for progressMax below, so 0 must be refused in this mode.
    if (s.lapMode && resetSeconds <= 0) {
        r.error = "In time limited mode the sensor reset delay must be more than 0.";
        return r;
    }

    const auto address = parseInteger(s.portAddress);
    if (!address) {
        r.error = QString("The port address \"%1\" is not a number.").arg(s.portAddress);
        return r;
    }
    const bool parallel = s.port == 0;
    // The address is still 64 bits wide here, so a value too large is refused rather than cut down
    // to 16 bits.
    if (r.error = backendRefusal(s.backend, parallel, *address); !r.error.isEmpty())
        return r;

    // The track length and the points are only checked here; they are not part of the applied
    // values.
    if (const auto len = parseDecimal(s.trackLength); !len || *len < 0) {
        r.error = QString("The track length \"%1\" is not a number of metres.").arg(s.trackLength);
        return r;
    }
    for (int i = 0; i < 8; ++i) {
        const auto pts = parseInteger(s.points[i]);
        if (!pts || *pts < 0 || *pts > 255) {
            r.error = QString("The points for position %1 must be a whole number from 0 to 255.")
                          .arg(i + 1);
            return r;
        }
    }

    if (s.lapMode) {
        // The length is in minutes in this mode: 5 becomes 300000 ms. The largest, 9999, gives
        // 599940000, which fits 32 bits.
        a.raceLength = roundInt(s.raceLength * 60000.0);
        // Counts how many reset delays fit into the race: 5 minutes with a delay of 0.5 s give 300
        // / 0.5 = 600.
        a.progressMax = roundInt(s.raceLength * 60.0 / resetSeconds);
        a.timeLimited = true;
    } else {
        // Here the length is a number of laps, and progress runs to the same number.
        a.raceLength = s.raceLength;
        a.progressMax = a.raceLength;
        a.timeLimited = false;
    }
    a.resetDelayMs = roundInt(resetSeconds * 1000.0);
    a.falseStartDelayMs = roundInt(falseSeconds * 1000.0);
    a.portIsParallel = parallel;
    a.portAddress = static_cast<std::uint16_t>(*address);
    // A parallel port serves input and output at one address. With a joystick port the outputs go
    // to 0x378 instead.
    a.outputPort = parallel ? a.portAddress : 0x378;
    a.invertInput = s.invertInput;
    return r;
}

} // namespace xlqsettings
