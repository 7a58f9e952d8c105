#pragma once

#include <QString>

#include <memory>

#include "platform/port_io.h"

class Clock;

// Backend choices:
//   "sim"                    the simulated track (the default)
//   "ppdev" / "ppdev:/dev/parport0"
//   "raw"                    ioperm with inb/outb (x86, raw-I/O capability)
//   "evdev:/dev/input/event3" game-port style buttons
// The choice in force, as written where it was made: the environment
// variable XLQ_PORT when set and not empty (it wins), else the settings'
// backend, where empty means "sim".
struct PortChoice {
    QString text;                 // e.g. "ppdev:/dev/parport0"
    bool fromEnvironment = false; // text is XLQ_PORT's
};
PortChoice portChoiceInForce(const QString& setting);

// True when the port that choice opens depends on the parallel base address
// (raw access; ppdev with no device named), so that a changed address needs
// the port opened again.
bool portFollowsAddress(const QString& choice);

// Opens the backend that choice names. On failure returns nullptr and sets
// error to a one-line reason (the caller shows its own start-up message).
// parallelBase is the configured parallel address (ppdev looks its device up
// by it when no device is named; raw grants access to its three registers).
// The simulated track follows clock.
std::unique_ptr<PortIO> openPortBackend(const QString& choice, quint16 parallelBase, Clock& clock,
                                        QString* error);
