#include "model/lap_times.h"

#include "model/circuit.h"
#include "model/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BrakingFactor = 0.045;

struct Car {
    double grip = 0;     // g, mm/s^2
    double topSpeed = 0; // V, mm/s
    double accel = 0;    // A, mm/s^2
    double v = 0;        // carried speed, mm/s
};

struct Pass {
    int lanes = 2;
    std::array<double, 8> T{};
    bool oddParity = false;
};

// Time to cover `distance` from the carried speed, accelerating towards the
// top speed; the caller decides whether the speed changes.
double runTime(const Car& car, double distance) {
    if (car.v == car.topSpeed)
        return distance / car.topSpeed;
    return (std::sqrt(car.v * car.v + 2 * car.accel * distance) - car.v) / car.accel;
}

void runStraight(Car& car, Pass& pass, double length) {
    for (int j = 0; j < pass.lanes; ++j) {
        pass.T[j] += runTime(car, length);
        car.v = std::min(std::sqrt(car.v * car.v + 2 * car.accel * length), car.topSpeed);
    }
}

// Time of one lane through a bend of radius r and sweep theta; the car
// brakes to the bend's speed first when it comes in faster.
double bendTime(Car& car, double r, double theta) {
    const double c = std::sqrt(car.grip * r);
    double u = std::sqrt(r) * theta / std::sqrt(car.grip);
    if (c < car.v)
        u += (car.v - c) * BrakingFactor / car.topSpeed;
    car.v = c;
    return u;
}

// Adds per-lane times; after an odd number of changeovers the lanes of each
// pair have swapped places.
void addWithParity(Pass& pass, const std::array<double, 8>& u) {
    for (int j = 0; j < pass.lanes; ++j) {
        const int from = pass.oddParity ? (j ^ 1) : j;
        pass.T[j] += u[from];
    }
}

void runCurve(Car& car, Pass& pass, const TTrack& piece) {
    std::array<double, 8> u{};
    const double n = pass.lanes;
    for (int j = 0; j < pass.lanes; ++j) {
        const double offset = (2.0 * (j + 1) - 1) * piece.Width / (2 * n);
        const double r = piece.Mirror == 0 ? piece.InnerRadius + offset
                                           : piece.InnerRadius + piece.Width - offset;
        u[j] = bendTime(car, r, piece.Length);
    }
    addWithParity(pass, u);
}

// Every lane runs the chicane's middle arc as a bend of that radius.
void runCurvedChicane(Car& car, Pass& pass, const TTrack& piece) {
    const double r = piece.Width / 2 + piece.InnerRadius;
    std::array<double, 8> u{};
    for (int j = 0; j < pass.lanes; ++j)
        u[j] = bendTime(car, r, piece.Length);
    addWithParity(pass, u);
}

// Every lane runs the diagonal at the carried speed; the speed stays.
void runChangeover(const Car& car, Pass& pass, const TTrack& piece) {
    pass.oddParity = !pass.oddParity;
    const double across = piece.Width / pass.lanes;
    const double diagonal = std::sqrt(piece.Length * piece.Length + across * across);
    for (int j = 0; j < pass.lanes; ++j)
        pass.T[j] += runTime(car, diagonal);
}

void runSingleRacingCurve(Car& car, Pass& pass, const TTrack& piece) {
    const double r = piece.InnerRadius + piece.Width / 4;
    pass.T[0] += std::sqrt(r) * piece.Length / std::sqrt(car.grip);
    car.v = std::sqrt(car.grip * r);
}

void runPiece(Car& car, Pass& pass, const TTrack& piece) {
    switch (piece.TrackType) {
    case StandardCurve:
    case InnerCurve:
    case OuterCurve:
    case SuperOuterCurve:
        runCurve(car, pass, piece);
        break;
    case SingleRacingInnerCurve:
    case SingleRacingOuterCurve:
        runSingleRacingCurve(car, pass, piece);
        break;
    case ChangeoverTrack:
        runChangeover(car, pass, piece);
        break;
    case CurvedChicane:
        runCurvedChicane(car, pass, piece);
        break;
    default:
        runStraight(car, pass, piece.Length);
        break;
    }
}

} // namespace

std::array<double, 8> EstimateLapTimes(const TCircuit& circuit, const LapTimeSettings& settings) {
    Car car;
    car.grip = 8000 + 2000 * std::clamp(settings.Stability, 0, 4);
    car.topSpeed = 3000 + 500 * std::clamp(settings.EnginePower, 0, 4);
    car.accel = car.topSpeed / 1.5;
    const int passes = settings.FirstLap ? 1 : 2;
    Pass pass;
    for (int p = 0; p < passes; ++p) {
        pass = Pass{};
        pass.lanes = 2 * std::clamp<int>(circuit.LaneFactor, 1, 4);
        for (int i = 1; i <= circuit.Count(); ++i)
            runPiece(car, pass, circuit.Piece(i));
        if (circuit.SingleRacing) {
            pass.T[0] += pass.T[1];
            pass.T[1] = 0;
        }
    }
    return pass.T;
}

double RoundToHundredths(double seconds) {
    return rnd(seconds * 100) / 100.0;
}
