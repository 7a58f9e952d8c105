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
    EXPECT_EQ(lib->LoadDefinitions(DATA_DIR), "");
    EXPECT_EQ(lib->LoadStock(DATA_DIR), "");
    ASSERT_EQ(lib->BrandCount, 2);
    EXPECT_EQ(lib->Brands[0].Code, "SCX");
    EXPECT_EQ(lib->Brands[1].Code, "NINCO");

    QFile f(DATA_DIR "/Plandor.df3");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ValueLineWriter w;
    WriteDefinitions(*lib, w);
    EXPECT_EQ(w.data(), f.readAll());
}

TEST(DefaultLibrary, GeometryAndTravelLengthsAgree) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    lib->LoadDefinitions(DATA_DIR);
    lib->LoadStock(DATA_DIR);
    for (int b = 0; b < lib->BrandCount; ++b) {
        const L_BRAND& brand = lib->Brands[b];
        int types[5] = {};
        for (int i = 0; i < brand.PartCount; ++i) {
            const L_PARTDEF& p = brand.Parts[i];
            ++types[p.Type];
            if (p.Type == PART_CURVE) {
                EXPECT_NEAR(p.CurveOuterRadius - p.CurveInnerRadius, brand.DefaultWidth, 1e-4);
                const double angle = p.CurveAngle * M_PI / 720.0;
                const double lane1 =
                    (p.CurveInnerRadius + (p.CurveWidth - p.LaneDistance) / 2.0) * angle;
                EXPECT_NEAR(p.TravelLane1, lane1, 0.01) << p.Code.toStdString();
                EXPECT_GT(p.TravelLane2, p.TravelLane1);
            } else if (p.Type == PART_STRAIGHT && !p.CrossTrack) {
                EXPECT_EQ(p.TravelLane1, p.StraightLength);
            }
        }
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
