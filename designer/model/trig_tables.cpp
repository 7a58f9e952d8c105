/*
 * Builds both tables together the first time either is asked for; the references handed out stay
 * valid until the program ends.
 */
#include "model/trig_tables.h"

#include <cmath>

namespace {

struct Tables {
    std::array<float, FullTurn> cosines{};
    std::array<float, FullTurn> sines{};
    Tables() {
        const double step = 3.14159265358979323846 / 720.0;
        for (int i = 0; i < FullTurn; ++i) {
            cosines[i] = float(std::cos(i * step));
            sines[i] = float(std::sin(i * step));
        }
        // With a rounded pi the library gives tiny nonzero values at 270 and 180 degrees.
        cosines[1080] = 0.0f;
        sines[720] = 0.0f;
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

const std::array<float, FullTurn>& CosTable() {
    return tables().cosines;
}

const std::array<float, FullTurn>& SinTable() {
    return tables().sines;
}
