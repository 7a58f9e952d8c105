#pragma once

#include <array>

class TCircuit;

// Settings of the lap-time estimate: the two slider positions (0..4) and
// whether the lap starts from rest.
struct LapTimeSettings {
    int Stability = 2;   // curve grip 8000..16000 mm/s^2
    int EnginePower = 2; // top speed 3000..5000 mm/s
    bool FirstLap = false;
};

// Estimated lap time in seconds of each lane (index 0 is lane 1); lanes past
// 2 x LaneFactor stay 0, and in single racing lane 1 holds the whole run.
// A simple model: straights accelerate towards the top speed, curves are run
// at the speed their radius allows, braking costs a little extra. Without
// FirstLap a second lap is run on the speed the first one left, so the
// result is a lap with a flying start.
std::array<double, 8> EstimateLapTimes(const TCircuit& circuit, const LapTimeSettings& settings);

// A time rounded to hundredths and written with as many decimals as needed
// ("12.35", "12.3", "12").
double RoundToHundredths(double seconds);
