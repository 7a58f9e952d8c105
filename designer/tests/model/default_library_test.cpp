#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The library shipped beside the program: what a new user starts with.
TEST(DefaultLibrary, LoadsCleanlyAndIsWrittenInTheProgramsOwnForm) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(LoadDefinitions(*lib, DATA_DIR), "");
    EXPECT_EQ(LoadStock(*lib, DATA_DIR), "");
    ASSERT_EQ(lib->BrandCount, 2);
    EXPECT_EQ(lib->Brands[0].Code, "SCX");
    EXPECT_EQ(lib->Brands[1].Code, "NINCO");

    QFile f(DATA_DIR "/Plandor.df3");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ValueLineWriter w;
    WriteDefinitions(*lib, w);
    EXPECT_EQ(w.data(), f.readAll());
}

namespace {

// What the two track systems measure: width, straight lengths and, per
// curve size, the angle turned and the inner radius (cm, quarter degrees).
struct Catalogue {
    const char* brand;
    float width;
    struct Straight {
        const char* code;
        float length;
    } straights[3];
    struct Curve {
        const char* code;
        int angle;
        float innerRadius;
    } curves[4];
};

const Catalogue catalogues[] = {
    {"SCX",
     15.6f,
     {{"S350", 35.0f}, {"S175", 17.5f}, {"S87", 8.75f}},
     {{"C1", 180, 5.6f}, {"C2", 180, 21.2f}, {"C3", 90, 36.8f}, {"C4", 90, 52.4f}}},
    {"NINCO",
     18.0f,
     {{"S400", 40.0f}, {"S200", 20.0f}, {"S100", 10.0f}},
     {{"C1", 180, 6.15f}, {"C2", 180, 24.15f}, {"C3", 90, 42.15f}, {"C4", 90, 60.15f}}},
};

} // namespace

TEST(DefaultLibrary, DimensionsOfBothTrackSystems) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    ASSERT_EQ(LoadDefinitions(*lib, DATA_DIR), "");
    for (const Catalogue& c : catalogues) {
        SCOPED_TRACE(c.brand);
        const L_BRAND* brand = lib->FindBrand(c.brand);
        ASSERT_NE(brand, nullptr);
        EXPECT_FLOAT_EQ(brand->DefaultWidth, c.width);
        // The two slots lie a quarter of the width in from each edge.
        const float laneDistance = c.width / 2;
        for (const auto& s : c.straights) {
            const L_PARTDEF* p = lib->FindPart(c.brand, s.code);
            ASSERT_NE(p, nullptr) << s.code;
            EXPECT_EQ(p->Type, PART_STRAIGHT);
            EXPECT_FLOAT_EQ(p->StraightWidth, c.width);
            EXPECT_FLOAT_EQ(p->StraightLength, s.length);
            EXPECT_FLOAT_EQ(p->LaneDistance, laneDistance);
            EXPECT_FLOAT_EQ(p->TravelLane1, s.length);
            EXPECT_FLOAT_EQ(p->TravelLane2, s.length);
        }
        // Each size's outer edge is the next size's inner edge; lane 1 runs on
        // the inner slot of a curve laid in the right hand (a left one swaps).
        for (const auto& k : c.curves) {
            const L_PARTDEF* p = lib->FindPart(c.brand, k.code);
            ASSERT_NE(p, nullptr) << k.code;
            EXPECT_EQ(p->Type, PART_CURVE);
            EXPECT_EQ(p->CurveAngle, k.angle) << k.code;
            EXPECT_FLOAT_EQ(p->CurveWidth, c.width);
            EXPECT_NEAR(p->CurveInnerRadius, k.innerRadius, 1e-4) << k.code;
            EXPECT_NEAR(p->CurveOuterRadius, k.innerRadius + c.width, 1e-4) << k.code;
            EXPECT_FLOAT_EQ(p->LaneDistance, laneDistance);
            const double turn = k.angle * M_PI / 720.0;
            EXPECT_NEAR(p->TravelLane1, (k.innerRadius + c.width / 4) * turn, 0.006) << k.code;
            EXPECT_NEAR(p->TravelLane2, (k.innerRadius + 3 * c.width / 4) * turn, 0.006) << k.code;
        }
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_NEAR(lib->FindPart(c.brand, c.curves[i].code)->CurveOuterRadius,
                        c.curves[i + 1].innerRadius, 1e-4);

        // The lane changer: each lane crosses one lane distance over its length.
        int changers = 0;
        for (int i = 0; i < brand->PartCount; ++i) {
            const L_PARTDEF& p = brand->Parts[i];
            if (!p.CrossTrack)
                continue;
            ++changers;
            EXPECT_EQ(p.Type, PART_STRAIGHT);
            EXPECT_FLOAT_EQ(p.StraightLength, c.straights[0].length);
            EXPECT_NEAR(p.TravelLane1, std::hypot(p.StraightLength, laneDistance), 0.006);
            EXPECT_EQ(p.TravelLane1, p.TravelLane2);
        }
        EXPECT_EQ(changers, 1);

        // The adaptation chicane joins the other system's width to this one's,
        // keeping the centre line: each lane moves half the change of lane distance.
        const L_PARTDEF* adapt = lib->FindPart(c.brand, "ADAPT");
        ASSERT_NE(adapt, nullptr);
        EXPECT_EQ(adapt->Type, PART_INTERFACE);
        EXPECT_FLOAT_EQ(adapt->InterfaceWidth2, c.width);
        EXPECT_FLOAT_EQ(adapt->InterfaceLength, 20.0f);
        const double shift = std::abs(adapt->InterfaceWidth1 - adapt->InterfaceWidth2) / 4;
        EXPECT_NEAR(adapt->TravelLane1, std::hypot(20.0, shift), 0.006);
        EXPECT_EQ(adapt->TravelLane1, adapt->TravelLane2);
    }
}

TEST(DefaultLibrary, EveryKindOfPartAndAStartWithItsSilkscreen) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    ASSERT_EQ(LoadDefinitions(*lib, DATA_DIR), "");
    ASSERT_EQ(LoadStock(*lib, DATA_DIR), "");
    for (int b = 0; b < lib->BrandCount; ++b) {
        const L_BRAND& brand = lib->Brands[b];
        int types[5] = {};
        for (int i = 0; i < brand.PartCount; ++i)
            ++types[brand.Parts[i].Type];
        EXPECT_EQ(types[PART_CURVE], 4);
        EXPECT_EQ(types[PART_STRAIGHT], 4);
        EXPECT_EQ(types[PART_INTERFACE], 1);
        EXPECT_EQ(types[PART_FREEFORM], 1);
        const L_PARTDEF* start = lib->FindPart(brand.Code, "START");
        ASSERT_NE(start, nullptr);
        ASSERT_NE(start->Silkscreen, nullptr);
        EXPECT_GT(start->Silkscreen->ShapeCount, 0);
        EXPECT_GT(start->Stock, 0);
    }
}
