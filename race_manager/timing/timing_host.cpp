/*
 * Keeps one current host, falling back to a silent one for null.
 */
#include "timing/timing_host.h"

namespace {
TimingHost g_silentHost;
TimingHost* g_host = &g_silentHost;
} // namespace

void setTimingHost(TimingHost* host) {
    g_host = host ? host : &g_silentHost;
}

TimingHost& timingHost() {
    return *g_host;
}
