// The simulated track's pulse script ("t_ms lane pulse_ms" lines): any text
// is either loaded or refused with a message, and the track stays usable.
// Seeds: tests/fixtures/timing
#include <QString>

#include <cstddef>
#include <cstdint>

#include "platform/clock.h"
#include "platform/simulated_track.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ManualClock clock(1000);
    SimulatedTrack track(clock);
    QString error;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool loaded = track.loadScript(text, 0, &error);
    if (!loaded && error.isEmpty())
        __builtin_trap();
    for (int step = 0; step < 8; ++step) {
        clock.advance(250);
        for (quint16 address : {quint16(0x379), quint16(0x37A), quint16(0x201)})
            track.in8(address);
    }
    return 0;
}
