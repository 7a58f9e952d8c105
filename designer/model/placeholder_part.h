#pragma once

#include "model/l_partdef.h"

class L_BRAND;

// The part of the single section of an empty track: one object for the whole
// program, never part of a brand (the application object refers to it).
L_PARTDEF& PlaceholderPart();

// Gives the placeholder the active brand's default width as its size.
void SetPlaceholderForBrand(const L_BRAND& brand);
