/*
 * Checks how a port is picked, opened and read, without track hardware. A choice text from the
 * environment or the setting goes to openPortBackend, which gives a port object, or a null result
 * with the reason in the error string. A timing session then takes ownership of such a port and
 * reads registers through it. The evdev button tests skip the device and feed key events straight
 * into the port, then look at the game port register that results.
 */
#include "platform/port_backend.h"

#include <gtest/gtest.h>

#include <linux/input.h>

#include "platform/evdev_port.h"
#include "platform/ppdev_port.h"
#include "platform/simulated_track.h"
#include "race/settings/settings_values.h"
#include "timing/timing_session.h"

namespace {

ManualClock clock;

// Sets or clears XLQ_PORT for one test.
class PortVariable {
public:
    explicit PortVariable(const char* value)
        : m_old(qgetenv("XLQ_PORT")), m_had(qEnvironmentVariableIsSet("XLQ_PORT")) {
        if (value)
            qputenv("XLQ_PORT", value);
        else
            qunsetenv("XLQ_PORT");
    }
    ~PortVariable() {
        if (m_had)
            qputenv("XLQ_PORT", m_old);
        else
            qunsetenv("XLQ_PORT");
    }

private:
    QByteArray m_old;
    // An unset variable and an empty one both read as an empty array, so this flag is what tells
    // the destructor which of the two to restore.
    bool m_had;
};

TEST(PortBackend, EnvironmentWinsOverTheSettingAndSaysSo) {
    struct Case {
        const char* env; // nullptr: not set
        QString setting;
        QString text;
        bool fromEnvironment;
    };
    const Case cases[] = {
        {nullptr, "", "sim", false},
        {nullptr, " ppdev:/dev/parport1 ", "ppdev:/dev/parport1", false},
        {"evdev:/dev/input/event3", "ppdev", "evdev:/dev/input/event3", true},
        {"", "raw", "raw", false},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the variable is back to its former state before the
        // next case sets it.
        PortVariable env(c.env);
        const PortChoice choice = portChoiceInForce(c.setting);
        EXPECT_EQ(choice.text, c.text) << c.setting.toStdString();
        EXPECT_EQ(choice.fromEnvironment, c.fromEnvironment) << c.setting.toStdString();
    }
}

TEST(PortBackend, SimulatedTrackOpensAndUnknownBackendsDoNot) {
    QString error;
    auto sim = openPortBackend("sim", 0x378, clock, &error);
    ASSERT_TRUE(sim);
    EXPECT_TRUE(dynamic_cast<SimulatedTrack*>(sim.get()));
    EXPECT_TRUE(error.isEmpty());

    // A person's track: the laps vary, yet none comes inside the default
    // sensor reset delay, so no crossing of a new user's race is dropped.
    auto* track = static_cast<SimulatedTrack*>(sim.get());
    EXPECT_GT(track->jitterMs(), 0);
    // The setting is text in seconds. The shortest possible lap, lap time less jitter, has to
    // exceed it by more than 500 ms.
    const double resetDelayMs = *xlqsettings::parseDecimal(XlqSettings().resetDelay) * 1000.0;
    for (int lane = 1; lane <= 8; ++lane)
        EXPECT_GT(track->lapTimeMs(lane) - track->jitterMs(), resetDelayMs + 500) << lane;

    EXPECT_FALSE(openPortBackend("parallel", 0x378, clock, &error));
    EXPECT_EQ(error, "unknown port backend \"parallel\" (use sim, ppdev, raw or evdev)");
}

TEST(PortBackend, MissingDevicesReportWhy) {
    QString error;
    EXPECT_FALSE(openPortBackend("ppdev:/nonexistent/parport9", 0x378, clock, &error));
    EXPECT_TRUE(error.startsWith("cannot open /nonexistent/parport9")) << error.toStdString();
    EXPECT_FALSE(openPortBackend("evdev:/nonexistent/event9", 0x201, clock, &error));
    EXPECT_TRUE(error.startsWith("cannot open /nonexistent/event9")) << error.toStdString();
    EXPECT_FALSE(openPortBackend("evdev", 0x201, clock, &error));
    EXPECT_EQ(error, "evdev needs a device, e.g. evdev:/dev/input/event3");
    EXPECT_FALSE(openPortBackend("raw", 0, clock, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PortBackend, NonInputDeviceIsRefusedByEvdev) {
    QString error;
    // /dev/null exists and can be opened, so the refusal has to come from a check of what was
    // opened, not from the open itself.
    EXPECT_FALSE(openPortBackend("evdev:/dev/null", 0x201, clock, &error));
    EXPECT_EQ(error, "/dev/null is not an input device");
}

TEST(PortBackend, PpdevFindsTheDeviceOfAnAddress) {
    const QString root = QStringLiteral(FIXTURES_DIR "/timing/parport");
    // 0x378, commonly the first port, belongs to parport1 here, so the number has to come from the
    // entries under root.
    EXPECT_EQ(PpdevPort::deviceForBase(0x378, root), "/dev/parport1");
    EXPECT_EQ(PpdevPort::deviceForBase(0x278, root), "/dev/parport0");
    EXPECT_EQ(PpdevPort::deviceForBase(0x3BC, root), "");
}

TEST(PortBackend, SessionPortIsUsedAndResetToUnconnected) {
    TimingSession t(&clock);
    EXPECT_EQ(t.port().description(), "no port");
    auto owned = std::make_unique<SimulatedTrack>(clock);
    // Kept because the move leaves owned empty; the session owns the track from setPort on.
    SimulatedTrack* sim = owned.get();
    t.settings.InvertInput = 1;
    t.setPort(std::move(owned));
    EXPECT_EQ(t.port().description(), "simulated track");
    EXPECT_TRUE(sim->sensorsActiveLow()) << "the port is given the session's polarity";
    t.setPort(nullptr);
    EXPECT_EQ(t.port().description(), "no port");
    EXPECT_EQ(t.port().in8(0x379), 0xFF);
}

TEST(EvdevButtons, ButtonsReadLikeTheGamePort) {
    EvdevPort port;
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0xF0); // all released
    port.keyEvent(BTN_THUMB, 1);
    // Bits 4 to 7 are active low: the press drops bit 5 and 0xF0 becomes 0xD0.
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0xF0 & ~0x20);
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0xF0 & ~0x20); // still held
    port.keyEvent(BTN_THUMB, 0);
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0xF0);
    EXPECT_EQ(port.in8(0x379), 0xFF); // no parallel port here
}

TEST(EvdevButtons, APressBetweenTwoReadsIsSeenOnce) {
    EvdevPort port;
    port.keyEvent(BTN_SOUTH, 1);
    port.keyEvent(BTN_SOUTH, 0);
    port.keyEvent(BTN_WEST, 1);
    port.keyEvent(BTN_WEST, 0);
    // Bit 4 for BTN_SOUTH and bit 7 for BTN_WEST are low: 0xF0 - 0x10 - 0x80 = 0x60. This read
    // uses up the remembered presses, so the next one shows both released, unlike a button still
    // held.
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0x60);
    EXPECT_EQ(port.in8(0x201) & 0xF0, 0xF0);
}

TEST(EvdevButtons, KeyMapping) {
    EXPECT_EQ(EvdevPort::bitOfKey(BTN_TRIGGER), 4);
    EXPECT_EQ(EvdevPort::bitOfKey(BTN_TOP), 7);
    EXPECT_EQ(EvdevPort::bitOfKey(BTN_EAST), 5);
    EXPECT_EQ(EvdevPort::bitOfKey(BTN_NORTH), 6);
    EXPECT_EQ(EvdevPort::bitOfKey(KEY_A), -1);
}

} // namespace
