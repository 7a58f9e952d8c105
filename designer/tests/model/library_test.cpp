/*
 * Checks the part library: brands that hold parts, their capacities, and what happens to them on
 * adding, moving, deleting, finding and copying. The central rule is identity: sections refer to
 * parts by pointer, so moving or deleting an element must leave the object itself where it is with
 * its contents intact. The placeholder part and the messages for full lists are covered as well.
 */
#include "model/capacity_messages.h"
#include "model/l_definitions.h"
#include "model/placeholder_part.h"
#include "model/t_section.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Library, CapacitiesReturnNoneAndChangeNothing) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    for (int i = 0; i < 32; ++i)
        ASSERT_NE(lib->AddBrand(), nullptr);
    // A full list answers with null and its count stays at the maximum, so callers have to test
    // the pointer before using it.
    EXPECT_EQ(lib->AddBrand(), nullptr);
    EXPECT_EQ(lib->BrandCount, 32);

    L_BRAND& b = lib->Brands[0];
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(b.AddPart(), nullptr);
    EXPECT_EQ(b.AddPart(), nullptr);
    EXPECT_EQ(b.PartCount, 256);
}

TEST(Library, AddedElementsAreReset) {
    L_DEFINITIONS lib;
    L_BRAND* b = lib.AddBrand();
    // These are the values a new brand or part starts with, before anything has been entered.
    EXPECT_EQ(b->Code, "BRAND");
    EXPECT_EQ(b->Description, "New BRAND");
    EXPECT_TRUE(b->Metric);
    EXPECT_EQ(b->Lanes, 2);
    EXPECT_EQ(b->PartSelectorZoom, 1.0f);
    L_PARTDEF* p = b->AddPart();
    EXPECT_EQ(p->Code, "PART");
    EXPECT_EQ(p->Description, "New Part");
    EXPECT_EQ(p->Type, PART_STRAIGHT);
    EXPECT_EQ(p->Silkscreen, nullptr);
}

TEST(Library, DeletingBrandsKeepsOrder) {
    L_DEFINITIONS lib;
    L_BRAND* a = lib.AddBrand();
    L_BRAND* b = lib.AddBrand();
    L_BRAND* c = lib.AddBrand();
    EXPECT_TRUE(lib.DeleteBrand(b));
    EXPECT_EQ(lib.BrandCount, 2);
    EXPECT_EQ(&lib.Brands[0], a);
    EXPECT_EQ(&lib.Brands[1], c);
    // The brand is found by its address, so deleting it a second time finds nothing and returns
    // false.
    EXPECT_FALSE(lib.DeleteBrand(b));
    // The deleted brand stays what it was; a new one is a fresh definition.
    b->Code = "KEPT";
    L_BRAND* fresh = lib.AddBrand();
    // The deleted object is still held, so its address cannot be handed out again; a reused one
    // would change what old pointers show.
    EXPECT_NE(fresh, b);
    EXPECT_EQ(fresh->Code, "BRAND");
    EXPECT_EQ(b->Code, "KEPT");
    EXPECT_TRUE(lib.DeleteBrand(fresh));
    EXPECT_TRUE(lib.DeleteBrand(a));
    // With a and b gone, c moves up to index 0 but keeps its address.
    EXPECT_EQ(&lib.Brands[0], c);
    EXPECT_EQ(lib.BrandIndex(c), 0);
    EXPECT_EQ(lib.BrandIndex(a), -1);
}

TEST(Library, PartsMoveAndDeleteByIdentity) {
    L_DEFINITIONS lib;
    L_BRAND* b = lib.AddBrand();
    L_PARTDEF* p1 = b->AddPart();
    L_PARTDEF* p2 = b->AddPart();
    L_PARTDEF* p3 = b->AddPart();
    p1->Code = "P1";
    p2->Code = "P2";
    p3->Code = "P3";

    // The first part cannot go up nor the last one down; both calls return false and leave the
    // order unchanged.
    EXPECT_FALSE(b->MovePartUp(p1));
    EXPECT_FALSE(b->MovePartDown(p3));
    EXPECT_EQ(b->PartIndex(p1), 0);

    // A section that shows P2 keeps showing it wherever P2 moves.
    T_SECTION s{0, 0, p2};
    EXPECT_TRUE(b->MovePartUp(p2));
    // The list is reordered, not the contents: p2 still points to P2, which now comes first.
    // Swapping contents instead would make the section show another part.
    EXPECT_EQ(&b->Parts[0], p2);
    EXPECT_EQ(&b->Parts[1], p1);
    EXPECT_EQ(s.Part->Code, "P2");

    EXPECT_TRUE(b->DeletePart(p2));
    EXPECT_EQ(b->PartCount, 2);
    EXPECT_EQ(&b->Parts[0], p1);
    EXPECT_EQ(&b->Parts[1], p3);
    EXPECT_FALSE(b->DeletePart(p2));

    // A fresh part never takes the deleted one's place: the section still
    // shows the deleted definition with its contents.
    L_PARTDEF* fresh = b->AddPart();
    EXPECT_NE(fresh, p2);
    EXPECT_EQ(fresh->Silkscreen, nullptr);
    EXPECT_EQ(s.Part->Code, "P2");

    EXPECT_TRUE(b->DeletePart(p1));
    EXPECT_TRUE(b->DeletePart(p3));
    // Fresh was added last, so these deletions empty the list from the front.
    EXPECT_TRUE(b->DeletePart(fresh));
    EXPECT_EQ(b->PartCount, 0);
}

TEST(Library, FindTakesTheFirstExactMatch) {
    L_DEFINITIONS lib;
    L_BRAND* first = lib.AddBrand();
    L_BRAND* second = lib.AddBrand();
    first->Code = "B";
    second->Code = "B";
    first->AddPart()->Code = "Q";
    L_PARTDEF* p = second->AddPart();
    p->Code = "P";
    EXPECT_EQ(lib.FindBrand("B"), first);
    EXPECT_EQ(lib.FindBrand("b"), nullptr);
    // Both brands have the code B and only the second contains P, so the search must go on past
    // the first matching brand. Codes are compared with regard to case.
    EXPECT_EQ(lib.FindPart("B", "P"), p);
    EXPECT_EQ(lib.FindPart("B", "p"), nullptr);
    EXPECT_EQ(lib.FindPart("X", "P"), nullptr);
}

TEST(Library, SilkscreensAreCopiedNeverShared) {
    L_PARTDEF a;
    a.Silkscreen = std::make_unique<F_FREEHAND>();
    a.Silkscreen->AddShape()->Type = SHAPE_POLYLINE;
    L_PARTDEF clipboard;
    clipboard.Assign(a);
    ASSERT_NE(clipboard.Silkscreen, nullptr);
    EXPECT_NE(clipboard.Silkscreen.get(), a.Silkscreen.get());
    // Adding a shape to the copy shows whether the drawing is separate: the source stays at 1
    // shape while the copy has 2.
    clipboard.Silkscreen->AddShape();
    EXPECT_EQ(a.Silkscreen->ShapeCount, 1);
    EXPECT_EQ(clipboard.Silkscreen->ShapeCount, 2);

    // Assigning into a part that has a silkscreen keeps its drawing object.
    F_FREEHAND* kept = clipboard.Silkscreen.get();
    clipboard.Assign(a);
    EXPECT_EQ(clipboard.Silkscreen.get(), kept);
    // The contents are replaced, not added to: the 2 shapes become the source's 1.
    EXPECT_EQ(kept->ShapeCount, 1);

    L_PARTDEF none;
    // Assigning a part without a silkscreen removes the drawing the clipboard owned, so kept is
    // not used from here on.
    clipboard.Assign(none);
    EXPECT_EQ(clipboard.Silkscreen, nullptr);
}

TEST(Library, ResetKeepsUsedCount) {
    L_PARTDEF p;
    p.Used = 5;
    p.Code = "X";
    p.Reset();
    // Used is a count taken from the design, not part of the definition, so Reset passes over it
    // while the code returns to its default.
    EXPECT_EQ(p.Used, 5);
    EXPECT_EQ(p.Code, "PART");
}

TEST(Library, PlaceholderFollowsTheActiveBrand) {
    L_BRAND b;
    b.DefaultWidth = 12.5f;
    L_PARTDEF p;
    SetPlaceholderForBrand(p, b);
    EXPECT_TRUE(p.IsPlaceholder);
    EXPECT_EQ(p.Code, "XXXX");
    EXPECT_EQ(p.Description, "XXXX");
    EXPECT_EQ(p.Type, PART_MARKER);
    // The marker is square: the brand's default width serves as both its width and its length.
    EXPECT_EQ(p.StraightWidth, 12.5f);
    EXPECT_EQ(p.StraightLength, 12.5f);
    EXPECT_EQ(p.Silkscreen, nullptr);
}

TEST(Library, CapacityMessagesNameTheirMaximum) {
    // The maxima in these texts have to agree with the real capacities; the 32 brands and 256
    // parts are the ones filled up in the first test.
    EXPECT_EQ(TracksFullMessage(), "You cannot add any more tracks (max 32) !");
    EXPECT_EQ(TrackSectionsFullMessage(),
              "You cannot add any more parts to this track (max 2000) !");
    EXPECT_EQ(BrandsFullMessage(), "You cannot add any more track definitions (max 32) !");
    EXPECT_EQ(PartsFullMessage(), "You cannot add any more parts (max 256) !");
    EXPECT_EQ(ShapesFullMessage(), "You cannot add any more shapes (max 128) !");
    EXPECT_EQ(PointsFullMessage(), "You cannot add any more points to this shape (max 32) !");
}
