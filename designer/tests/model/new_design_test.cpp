#include "model/new_design.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

// The New command's tracks: one per lane pair, side by side one default
// width apart, grouped from four lanes up; the first one is returned.
TEST(NewDesign, TracksSideBySideGroupedFromFourLanes) {
    SampleLibrary lib;
    struct Case {
        int tracks;
        bool grouped;
    };
    for (const Case c : {Case{1, false}, Case{3, true}, Case{5, true}}) {
        auto design = std::make_unique<T_DESIGN>();
        design->ActiveBrand = lib.brand;
        T_TRACK* first = MakeNewDesignTracks(*design, c.tracks);
        ASSERT_EQ(first, &design->Tracks[0]) << c.tracks;
        EXPECT_EQ(design->TrackCount(), c.tracks);
        for (int k = 0; k < c.tracks; ++k) {
            const T_TRACK& t = design->Tracks[k];
            EXPECT_FLOAT_EQ(t.X, k * 10.0f) << c.tracks << " track " << k;
            EXPECT_EQ(t.Y, 0.0f);
            EXPECT_EQ(t.Angle, 0);
            EXPECT_EQ(t.Group, c.grouped);
            EXPECT_TRUE(t.IsEmpty());
        }
    }
}

TEST(NewDesign, FullDesignGivesNoTrack) {
    SampleLibrary lib;
    auto design = std::make_unique<T_DESIGN>();
    design->ActiveBrand = lib.brand;
    for (int i = 0; i < T_DESIGN::MaxTracks; ++i)
        design->NewTrack();
    EXPECT_EQ(MakeNewDesignTracks(*design, 2), nullptr);
}
