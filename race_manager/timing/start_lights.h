#pragma once

#include <array>

class TimingSession;
class RandomSource;

// What one lamp of the start-light window shows.
enum class Lamp { Dark, Red, Green };

// The start-light sequence without the window: the window calls these from
// its show and from its sequence timer.
struct LightStepResult {
    int nextIntervalMs = 0; // 0 = keep the current interval
    bool close = false;     // the sequence is over: stop the timer, close the window
    bool stopFalseStartSampling = false;
    std::array<Lamp, 5> lamps{}; // lamps after this step
};

// The window is shown: all lamps dark, LightStep 0.
void BeginLightSequence(TimingSession& s);

// One tick of the sequence timer: LightStep + 1, then its sound, output and
// lamps; the green step starts or resumes the timing.
LightStepResult AdvanceLightSequence(TimingSession& s);

// The random hold between the fifth red and the green: one of 500, 700 ..
// 3300 ms (re-seeds the random source first).
int RandomHoldMs(RandomSource& random);

// The timing part of the green light: resumes the polling thread when it is
// suspended, then either adds the pause to TickOffset (a resumed race) or
// takes RaceStartTick, enables the display tick and clears PauseStartTick.
void GreenLightStartsTiming(TimingSession& s);

// The lamps as they stand at the current LightStep.
std::array<Lamp, 5> LampsAtStep(int step);
