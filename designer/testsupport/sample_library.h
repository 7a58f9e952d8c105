#pragma once

#include "model/l_definitions.h"

#include <memory>

// The sample part library of the tests, benchmarks and fuzz targets: one
// brand "TST" (default width 10) with a straight S30 (10 x 30), a 45-degree
// curve C45 (width 10, radii 20 and 30) and a lane changer LC (a crossing
// straight 10 x 20). Who needs more parts or brands adds them to these.
struct SampleBrand {
    L_BRAND* brand = nullptr;
    L_PARTDEF* s30 = nullptr;
    L_PARTDEF* c45 = nullptr;
    L_PARTDEF* lc = nullptr;
};

// Adds the sample brand to lib (all null when lib has no room for a brand).
SampleBrand AddSampleBrand(L_DEFINITIONS& lib);

// Adds the curve C90 of the test fixtures' designs to the brand: 22.5
// degrees, width 10, radii 30 and 40, lanes 5 apart (null when it is full).
L_PARTDEF* AddSampleC90(L_BRAND& brand);

// A library of its own holding the sample brand alone, and an empty track's
// placeholder sized for the brand.
struct SampleLibrary : SampleBrand {
    SampleLibrary();

    std::unique_ptr<L_DEFINITIONS> lib;
    L_PARTDEF placeholder;
};
