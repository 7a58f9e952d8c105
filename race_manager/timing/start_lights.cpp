#include "timing/start_lights.h"

#include <cmath>

#include "timing/clock.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/random_source.h"
#include "timing/timing_host.h"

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

void BeginLightSequence() {
    LightStep = 0;
}

int RandomHoldMs() {
    RandomSource& random = randomSource();
    random.randomize();
    return int(std::nearbyint(random.random(15) * 200.0)) + 500;
}

void GreenLightStartsTiming() {
    if (PollPortThread && PollPortThread->Suspended())
        PollPortThread->Resume();
    if (PauseStartTick != 0)
        TickOffset += TickCount() - PauseStartTick;
    else
        RaceStartTick = TickCount() - TickOffset;
    LatestGreenTick = TickCount() - TickOffset;
    timingHost().setDisplayTimerEnabled(true);
    PauseStartTick = 0;
}

LightStepResult AdvanceLightSequence() {
    LightStepResult result;
    LightStep += 1;
    TimingHost& host = timingHost();
    if (LightStep >= 1 && LightStep <= 5) {
        host.playCountdownSound();
        SetOutputBits(RedLightBits[LightStep]);
        if (LightStep == 5)
            result.nextIntervalMs = RandomHoldMs();
    } else if (LightStep == 6) {
        result.stopFalseStartSampling = true;
        host.playStartSound();
        quint8 reds = 0;
        for (int k = 1; k <= 5; ++k)
            reds |= RedLightBits[k];
        WriteOutputByte(quint8((OutputByte & ~unsigned(reds)) | GreenLightBit));
        GreenLightStartsTiming();
        result.nextIntervalMs = 1000;
    } else {
        result.close = true;
    }
    result.lamps = LampsAtStep(qMin(LightStep, 6));
    return result;
}
