#include "race/race_inputs.h"

std::function<TRaceInputs()>& raceInputsSource() {
    static std::function<TRaceInputs()> source;
    return source;
}

TRaceInputs currentRaceInputs() {
    return raceInputsSource() ? raceInputsSource()() : TRaceInputs{};
}
