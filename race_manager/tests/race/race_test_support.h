#pragma once

#include <gtest/gtest.h>

#include "race/session/race_session.h"
#include "timing/clock.h"

// One race session on a manual clock.
class RaceFixture : public ::testing::Test {
protected:
    ManualClock clock{1000000};
    RaceSession s{&clock};
};
