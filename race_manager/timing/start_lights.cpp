/*
 * Steps the start lights from dark through five reds to green, driving sound, output port and
 * session clock together. Each step returns the lamps and what the caller's timer must do next;
 * nothing here waits. BeginLightSequence has to come first, since the step count lives in the
 * session's outputs and is not reset at the end.
 */
#include "timing/start_lights.h"

#include <cmath>

#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_session.h"

std::array<Lamp, 5> LampsAtStep(int step) {
    std::array<Lamp, 5> lamps{};
    for (int k = 0; k < 5; ++k) {
        if (step >= 6)
            lamps[k] = Lamp::Green;
        else
            lamps[k] = k < step ? Lamp::Red : Lamp::Dark;
    }
    return lamps;
}

void BeginLightSequence(TimingSession& s) {
    s.outputs.LightStep = 0;
}

int RandomHoldMs(RandomSource& random) {
    random.randomize();
    return int(std::nearbyint(random.random(15) * 200.0)) + 500;
}

void GreenLightStartsTiming(TimingSession& s) {
    if (s.PollPortThread().Suspended())
        s.PollPortThread().Resume();
    // A nonzero PauseStartTick marks a resumed race. Paused at tick 10000 and green at 14000, the
    // offset grows by 4000, so session time carries on as if the pause had not happened.
    if (s.PauseStartTick != 0)
        s.TickOffset += s.TickCount() - s.PauseStartTick;
    else
        s.RaceStartTick = s.TickCount() - s.TickOffset;
    s.LatestGreenTick = s.TickCount() - s.TickOffset;
    s.host().setDisplayTimerEnabled(true);
    s.PauseStartTick = 0;
}

LightStepResult AdvanceLightSequence(TimingSession& s) {
    LightStepResult result;
    OutputState& o = s.outputs;
    int& LightStep = o.LightStep;
    LightStep += 1;
    TimingHost& host = s.host();
    if (LightStep >= 1 && LightStep <= 5) {
        host.playCountdownSound();
        SetOutputBits(s, o.RedLightBits[LightStep]);
        if (LightStep == 5)
            result.nextIntervalMs = RandomHoldMs(s.random());
    } else if (LightStep == 6) {
        result.stopFalseStartSampling = true;
        host.playStartSound();
        quint8 reds = 0;
        for (int k = 1; k <= 5; ++k)
            reds |= o.RedLightBits[k];
        // Reds off and green on go out in a single write, with the lane power bits kept as they
        // were.
        WriteOutputByte(s, quint8((o.OutputByte & ~unsigned(reds)) | o.GreenLightBit));
        GreenLightStartsTiming(s);
        result.nextIntervalMs = 1000;
    } else {
        result.close = true;
    }
    result.lamps = LampsAtStep(qMin(LightStep, 6));
    return result;
}
