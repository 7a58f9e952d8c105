#pragma once

class L_BRAND;
class L_PARTDEF;

// Makes the part the placeholder of an empty track's single section for the
// brand: a marker of the brand's default width.
void SetPlaceholderForBrand(L_PARTDEF& placeholder, const L_BRAND& brand);
