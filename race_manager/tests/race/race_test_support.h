#pragma once

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "race/session/race_session.h"

// One race session on a manual clock.
class RaceFixture : public ::testing::Test {
protected:
    ManualClock clock{1000000};
    RaceSession s{&clock};
};
