/*
 * Turns a choice text into an open port. The text is taken from the environment or the setting,
 * then split into a kind and a device, and the kind selects the backend. The address question uses
 * the same split as the opening, so both understand a choice alike.
 */
#include "platform/port_backend.h"

#include "platform/evdev_port.h"
#include "platform/ppdev_port.h"
#include "platform/raw_port.h"
#include "platform/simulated_track.h"

PortChoice portChoiceInForce(const QString& setting) {
    const QString env = qEnvironmentVariable("XLQ_PORT").trimmed();
    // Blanks alone are trimmed to nothing and leave the choice to the setting.
    if (!env.isEmpty())
        return {env, true};
    const QString value = setting.trimmed();
    return {value.isEmpty() ? QStringLiteral("sim") : value, false};
}

namespace {

struct BackendName {
    QString kind;   // "sim", "ppdev", ... in lower case
    QString device; // after the colon, if any
};

// Only the first colon splits, and only the kind is lowered, since device paths depend on case:
// "PPDEV: /dev/parport0" gives "ppdev" and "/dev/parport0".
BackendName splitChoice(const QString& choice) {
    const qsizetype colon = choice.indexOf(QLatin1Char(':'));
    return {(colon < 0 ? choice : choice.left(colon)).trimmed().toLower(),
            colon < 0 ? QString() : choice.mid(colon + 1).trimmed()};
}

} // namespace

bool portFollowsAddress(const QString& choice) {
    const BackendName name = splitChoice(choice);
    return name.kind == QLatin1String("raw") ||
           (name.kind == QLatin1String("ppdev") && name.device.isEmpty());
}

std::unique_ptr<PortIO> openPortBackend(const QString& choice, quint16 parallelBase, Clock& clock,
                                        QString* error) {
    const auto [kind, device] = splitChoice(choice);
    QString reason;
    std::unique_ptr<PortIO> port;
    if (kind == QLatin1String("sim")) {
        auto track = std::make_unique<SimulatedTrack>(clock);
        track->setJitterMs(SimulatedTrack::PersonJitterMs);
        port = std::move(track);
    } else if (kind == QLatin1String("ppdev")) {
        port = PpdevPort::open(device, parallelBase, &reason);
    } else if (kind == QLatin1String("raw")) {
        port = RawPort::open(parallelBase, &reason);
    } else if (kind == QLatin1String("evdev")) {
        port = EvdevPort::open(device, &reason);
    } else {
        reason = QStringLiteral("unknown port backend \"%1\" (use sim, ppdev, raw or evdev)")
                     .arg(choice);
    }
    // The reason is written only on failure, and a caller that passes no error still gets the null
    // port.
    if (!port && error)
        *error = reason;
    return port;
}
