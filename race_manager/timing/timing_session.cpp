/*
 * Wires the clock, random source, port and host to the polling thread. The thread reads through
 * m_polled, a copy of the port settings refreshed at hand-over, and delivers its sweeps to Poll.
 */
#include "timing/timing_session.h"

#include "timing/lane_timing.h"
#include "timing/poll_thread.h"

namespace {
// Before a port is set: nothing is connected.
class UnconnectedPort : public PortIO {
public:
    quint8 in8(quint16) override { return 0xFF; }
    void out8(quint16, quint8) override {}
    QString description() const override { return QStringLiteral("no port"); }
};
} // namespace

// The callbacks look at m_polled when they run, so a later hand-over reaches them without building
// the thread again.
TimingSession::TimingSession(Clock* clock, RandomSource* random)
    : m_clock(clock ? clock : &m_steadyClock), m_random(random ? random : &m_stdRandom),
      m_port(std::make_unique<UnconnectedPort>()), m_polled{m_port.get(), false, 0},
      m_pollThread(std::make_unique<xPollPortThread>(
          *m_clock,
          [this] { return m_polled.port->readInputWord(m_polled.parallel, m_polled.address); },
          [this] { Poll(*this); })) {
    m_pollThread->setHandOver([this] { handOverToPolling(); },
                              [this] { m_polled.port->prepareThread(); });
}

TimingSession::~TimingSession() {
    // The thread goes first: it may still be delivering a sweep.
    m_pollThread.reset();
}

void TimingSession::setPort(std::unique_ptr<PortIO> port) {
    Q_ASSERT(!PollingRunning());
    // The assignment destroys the old port, so m_polled must be pointed at the new one before the
    // thread reads again.
    m_port = port ? std::move(port) : std::make_unique<UnconnectedPort>();
    m_polled.port = m_port.get();
    applyInputPolarity();
}

void TimingSession::applyInputPolarity() {
    // A running thread is left alone; handOverToPolling sets the polarity at its next Resume.
    if (!PollingRunning())
        m_port->setSensorsActiveLow(settings.InvertInput != 0);
}

void TimingSession::handOverToPolling() {
    m_polled = {m_port.get(), settings.PortIsParallel != 0, settings.PortAddress};
    m_port->setSensorsActiveLow(settings.InvertInput != 0);
}

void TimingSession::setHost(TimingHost* host) {
    m_host = host ? host : &m_silentHost;
}

bool TimingSession::PollingRunning() const {
    return !m_pollThread->Suspended();
}

// A number that isLane rejects is ignored.
void TimingSession::InitLaneForSession(int lane) {
    if (isLane(lane))
        ::InitLaneForSession(Lanes[lane], LapLists[lane]);
}
