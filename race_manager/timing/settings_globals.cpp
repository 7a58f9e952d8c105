/*
 * Holds the timing settings as plain globals, and asks an installed callback for the one that is
 * read live.
 */
#include "timing/settings_globals.h"

quint8 LaneCount = 0;
qint32 RaceLength = 0;
qint32 ProgressMax = 0;
quint8 TimeLimited = 0;
qint32 ResetDelayMs = 0;
qint32 FalseStartDelayMs = 0;
quint8 PortIsParallel = 0;
quint16 PortAddress = 0;
quint16 OutputPort = 0;
quint8 InvertInput = 0;

namespace {
std::function<bool()>& multipleSignalsSource() {
    // Built on first use, so installing a source during static initialisation works too.
    static std::function<bool()> source;
    return source;
}
} // namespace

void setMultipleSignalsSource(std::function<bool()> source) {
    multipleSignalsSource() = std::move(source);
}

bool MultipleSignals() {
    const auto& source = multipleSignalsSource();
    return source ? source() : false;
}
