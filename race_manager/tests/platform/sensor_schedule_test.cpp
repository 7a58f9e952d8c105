#include "platform/sensor_schedule.h"

#include <gtest/gtest.h>

namespace {

// A table made at `madeAt` in which lane 1's sensor is active throughout
// when `active`.
SensorSchedule::Table table(qint64 madeAt, bool active) {
    SensorSchedule::Table t;
    t.madeAt = madeAt;
    t.horizon = madeAt + 10000;
    if (active)
        t.spans[1].push_back({madeAt, SensorSchedule::Forever});
    return t;
}

// A reader held up between picking the table in force and reading it, while
// a newer one is published, reads the newer one: never a table that was
// already replaced when it began to read.
TEST(SensorSchedule, AReaderHeldUpMeanwhileReadsTheNewerTable) {
    SensorSchedule schedule;
    SensorSchedule::Table older = table(0, false);
    schedule.publish(older);
    SensorSchedule::Table newer = table(0, true);
    int pauses = 0;
    const SensorSchedule::Reading r = schedule.readPausing(5, [&] {
        if (pauses++ == 0)
            schedule.publish(newer);
    });
    EXPECT_EQ(r.active, 1) << "the newer table";
    EXPECT_EQ(pauses, 2);
}

// Up to the horizon a reading can be trusted; from it on nothing is known.
TEST(SensorSchedule, ReadingsFromTheHorizonOnAreUnknown) {
    SensorSchedule schedule;
    EXPECT_FALSE(schedule.read(0).known) << "nothing published yet";
    SensorSchedule::Table t = table(1000, true);
    schedule.publish(t);
    EXPECT_TRUE(schedule.read(1000).known);
    EXPECT_TRUE(schedule.read(10999).known);
    EXPECT_EQ(schedule.read(10999).active, 1);
    EXPECT_FALSE(schedule.read(11000).known);
}

} // namespace
