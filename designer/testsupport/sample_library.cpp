/*
 * Builds a small part library in memory with fixed, known measures. AddSampleBrand and
 * AddSampleC90 create their parts through addPart, which sets the fields common to straights and
 * curves and leaves the shape's measures to them. The SampleLibrary constructor runs
 * AddSampleBrand on a library it owns and then sizes the placeholder from the new brand.
 */
#include "testsupport/sample_library.h"

#include "model/placeholder_part.h"

namespace {

L_PARTDEF* addPart(L_BRAND& brand, const char* code, int type, float travel1, float travel2) {
    L_PARTDEF* p = brand.AddPart();
    if (!p)
        return nullptr;
    p->Code = QString::fromLatin1(code);
    p->Type = type;
    p->TravelLane1 = travel1;
    p->TravelLane2 = travel2;
    return p;
}

} // namespace

SampleBrand AddSampleBrand(L_DEFINITIONS& lib) {
    SampleBrand s;
    s.brand = lib.AddBrand();
    if (!s.brand)
        return s;
    s.brand->Code = "TST";
    s.brand->Description = "Test";
    s.brand->DefaultWidth = 10.0f;

    s.s30 = addPart(*s.brand, "S30", PART_STRAIGHT, 30, 30);
    s.s30->StraightWidth = 10;
    s.s30->StraightLength = 30;
    s.s30->LaneDistance = 5;

    s.c45 = addPart(*s.brand, "C45", PART_CURVE, 18, 25);
    s.c45->CurveAngle = 180; // quarter degrees
    s.c45->CurveWidth = 10;
    s.c45->CurveInnerRadius = 20;
    s.c45->CurveOuterRadius = 30;

    s.lc = addPart(*s.brand, "LC", PART_STRAIGHT, 20, 25);
    s.lc->StraightWidth = 10;
    s.lc->StraightLength = 20;
    s.lc->CrossTrack = true;
    return s;
}

L_PARTDEF* AddSampleC90(L_BRAND& brand) {
    // The travels are arc lengths at 2.5 either side of the middle radius 35: 32.5 and 37.5 times
    // 22.5 degrees in radians (0.3927) give 12.7627 and 14.7262.
    L_PARTDEF* c90 = addPart(brand, "C90", PART_CURVE, 12.7627f, 14.7262f);
    if (!c90)
        return nullptr;
    c90->CurveAngle = 90;
    c90->CurveWidth = 10;
    c90->CurveInnerRadius = 30;
    c90->CurveOuterRadius = 40;
    c90->LaneDistance = 5;
    return c90;
}

SampleLibrary::SampleLibrary() : lib(std::make_unique<L_DEFINITIONS>()) {
    // Fills only the base part; its pointers lead into lib, so they are valid no longer than lib
    // is.
    static_cast<SampleBrand&>(*this) = AddSampleBrand(*lib);
    SetPlaceholderForBrand(placeholder, *brand);
}
