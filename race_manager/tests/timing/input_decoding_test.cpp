#include "timing/lane_timing.h"

#include "timing/timing_test_support.h"

namespace {

class InputDecodingTest : public TimingTest {
protected:
    // Lanes 1..8 whose Sensor is set, as a bit mask (bit 0 = lane 1).
    int sensorMask() const {
        int mask = 0;
        for (int lane = 1; lane <= MaxLanes; ++lane) {
            if (t.Lanes[lane].Sensor)
                mask |= 1 << (lane - 1);
        }
        return mask;
    }
};

struct ParallelCase {
    quint8 status;
    quint8 control;
    int lanes; // active lanes without inversion, bit 0 = lane 1
};

TEST_F(InputDecodingTest, ParallelPortBitsInBothPolarities) {
    const ParallelCase cases[] = {
        {0x80, 0x03, 0x00}, // idle
        {0x88, 0x03, 0x01}, // lane 1: status bit 3 set
        {0x90, 0x03, 0x02}, // lane 2
        {0xA0, 0x03, 0x04}, // lane 3
        {0xC0, 0x03, 0x08}, // lane 4
        {0x00, 0x03, 0x10}, // lane 5: busy bit clear
        {0x80, 0x02, 0x20}, // lane 6: control bit 0 clear
        {0x80, 0x01, 0x40}, // lane 7: control bit 1 clear
        {0x80, 0x07, 0x80}, // lane 8: control bit 2 set
        {0x80, 0x0B, 0x00}, // bit 3 of control is not a lane
        {0x87, 0xF3, 0x00}, // bits outside the masks are ignored
        {0x78, 0x04, 0xFF}, // every lane at once
    };
    t.settings.PortAddress = 0x378;
    for (const ParallelCase& c : cases) {
        port->inputs[0x379] = c.status;
        port->inputs[0x37A] = c.control;
        t.settings.InvertInput = 0;
        ReadLaneInputs(t);
        EXPECT_EQ(sensorMask(), c.lanes) << std::hex << int(c.status) << " " << int(c.control);
        t.settings.InvertInput = 1;
        ReadLaneInputs(t);
        EXPECT_EQ(sensorMask(), ~c.lanes & 0xFF)
            << "inverted " << std::hex << int(c.status) << " " << int(c.control);
    }
}

TEST_F(InputDecodingTest, ParallelPortReadsAtTheConfiguredBase) {
    t.settings.PortAddress = 0x3BC;
    port->inputs[0x3BD] = 0x88;
    port->inputs[0x3BE] = 0x03;
    ReadLaneInputs(t);
    EXPECT_EQ(sensorMask(), 0x01);
}

TEST_F(InputDecodingTest, GamePortFillsLanesOneToFourOnly) {
    t.settings.PortIsParallel = 0;
    t.settings.PortAddress = 0x201;
    // Lanes 5..8 keep whatever they held.
    t.Lanes[5].Sensor = 1;
    t.Lanes[8].Sensor = 1;
    const std::pair<quint8, int> cases[] = {
        {0x00, 0x00}, {0x10, 0x01}, {0x20, 0x02}, {0x40, 0x04},
        {0x80, 0x08}, {0x0F, 0x00}, {0xF0, 0x0F},
    };
    for (const auto& [byte, lanes] : cases) {
        port->inputs[0x201] = byte;
        t.settings.InvertInput = 0;
        ReadLaneInputs(t);
        EXPECT_EQ(sensorMask(), lanes | 0x90) << std::hex << int(byte);
        t.settings.InvertInput = 1;
        ReadLaneInputs(t);
        EXPECT_EQ(sensorMask(), (~lanes & 0x0F) | 0x90) << "inverted " << std::hex << int(byte);
    }
}

TEST_F(InputDecodingTest, EveryLaneIsReadWhateverTheLaneCount) {
    t.settings.LaneCount = 1;
    port->inputs[0x379] = 0x00; // lane 5 active
    ReadLaneInputs(t);
    EXPECT_EQ(t.Lanes[5].Sensor, 1);
}

} // namespace
