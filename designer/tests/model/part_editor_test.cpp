/*
 * Edits a sample track library through the part editor and checks both the answers and the library
 * left behind. One library, one view and one design are shared by the fixture's editor: the view
 * says which brand and part are current, and the design holds sections that point at definitions.
 * Number edits go as texts, taken from the part, altered and stored back, while structural edits
 * such as new, delete, move, paste, merge and import act on the brand and move the current part
 * along. The view's changed flag is shared too, so tests clear it before a step whose effect on it
 * matters.
 */
#include "files/library_file.h"
#include "files/part_editor_files.h"
#include "files/value_lines.h"
#include "model/capacity_messages.h"
#include "model/library/field_input.h"
#include "model/library/part_editor.h"
#include "model/library/part_fields.h"
#include "model/views/c_define.h"
#include "model_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Member order matters here: members are built in the order they are declared, and the editor is
// given the library, the view and the design, so these three must come before it. The constructor
// then makes the sample brand both active and current, with S30 as the current part, which is the
// state each test starts from.
struct PartEditorTest : ::testing::Test {
    SampleLibrary t;
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();
    C_DEFINE view;
    PartEditor editor{*t.lib, view, *design};

    PartEditorTest() {
        design->ActiveBrand = t.brand;
        view.CurrentBrand = t.brand;
        view.CurrentPart = t.s30;
    }
    // The fields as the editor shows the current part, that is no pending edit.
    PartFields shown() const { return ShowPartFields(*view.CurrentPart); }
    // Writes the whole library to memory as value lines, so two libraries can be compared byte for
    // byte instead of field by field.
    QByteArray written() const {
        ValueLineWriter w;
        WriteDefinitions(*t.lib, w);
        return w.data();
    }
    L_BRAND* addBrand(const char* code) {
        L_BRAND* b = t.lib->AddBrand();
        b->Code = code;
        return b;
    }
};

// Adds a two-point polyline to the part and creates its silkscreen if there is none yet. The
// returned shape lives in that silkscreen, so the pointer is good only as long as the drawing
// exists.
F_SHAPE* addLine(L_PARTDEF* part, float x1, float x2) {
    if (!part->Silkscreen)
        part->Silkscreen = std::make_unique<F_FREEHAND>();
    F_SHAPE* s = part->Silkscreen->AddShape();
    s->Type = SHAPE_POLYLINE;
    s->AddPoint(x1, 1);
    s->AddPoint(x2, 2);
    return s;
}

} // namespace

// Angles are held as whole quarter degrees, so 45.00 is stored as 180. The typed 22.6 becomes 90
// and comes back as 22.50, not as it was typed.
TEST_F(PartEditorTest, CurveFieldsShowAndStoreInQuarterDegrees) {
    view.CurrentPart = t.c45;
    PartFields f = shown();
    EXPECT_EQ(f.CurveAngle, "45.00");
    EXPECT_EQ(f.CurveOuterRadius, "30.0000");
    f.CurveAngle = "22.6"; // 90.4 quarter degrees, truncated
    f.CurveOuterRadius = "40";
    f.CurveWidth = "10";
    f.CurveInnerRadius = "99"; // only shown, never read
    StorePartFields(*t.c45, f);
    EXPECT_EQ(t.c45->CurveAngle, 90);
    // The inner radius is derived as outer radius less width, 40 - 10 = 30; the typed 99 has no
    // say in it.
    EXPECT_EQ(t.c45->CurveInnerRadius, 30.0f);
    EXPECT_EQ(ShowPartFields(*t.c45).CurveAngle, "22.50");
    EXPECT_EQ(t.c45->Type, PART_CURVE); // the checked radio
}

TEST_F(PartEditorTest, RefusedNumbersKeepTheOldValues) {
    view.CurrentPart = t.c45;
    PartFields f = shown();
    f.CurveAngle = "360";
    f.CurveWidth = "inf";
    f.LaneDistance = "nan";
    f.InnerBorderStep = "1e12";
    // 1e39 is a good double but lies beyond the largest float, about 3.4e38, so it is refused like
    // inf and nan.
    f.TravelLane1 = "1e39";
    f.StraightLength = "abc"; // no number is 0, not a refusal
    f.FreeformAngle = "-90";
    StorePartFields(*t.c45, f);
    EXPECT_EQ(t.c45->CurveAngle, 180);
    EXPECT_EQ(t.c45->CurveWidth, 10.0f);
    EXPECT_EQ(t.c45->LaneDistance, 0.0f);
    EXPECT_EQ(t.c45->InnerBorderStep, 0);
    EXPECT_EQ(t.c45->TravelLane1, 18.0f);
    EXPECT_EQ(t.c45->StraightLength, 0.0f);
    EXPECT_EQ(t.c45->FreeformAngle, -360);
    f = shown();
    // Mind the two units: the stored -360 is in quarter degrees and means -90 degrees, while the
    // typed -360 is in degrees and out of range. Had it been accepted, the field would hold -1440.
    f.FreeformAngle = "-360";
    StorePartFields(*t.c45, f);
    EXPECT_EQ(t.c45->FreeformAngle, -360);
}

TEST_F(PartEditorTest, RefusedNumbersSayWhy) {
    view.CurrentPart = t.c45;
    PartFields f = shown();
    f.CurveAngle = "360";
    f.FreeformAngle = "-400";
    f.CurveWidth = "inf";
    f.InnerBorderStep = "1e12";
    f.StraightLength = "abc"; // no number is 0, not a refusal
    QStringList refused;
    StorePartFields(*t.c45, f, &refused);
    // The messages come in the order in which the fields are stored, not in the order the test set
    // them: curve width, border steps, curve angle, freeform angle. One refused field does not
    // stop those after it, and the 0 taken for "abc" gives no message.
    EXPECT_EQ(refused,
              QStringList({"Curve width: \"inf\" is not a number this field can hold! The old "
                           "value is kept.",
                           "Inner border steps: \"1e12\" is not a number this field can hold! "
                           "The old value is kept.",
                           "Curve angle: \"360\" must lie from 0.00 to 359.75 degrees! The old "
                           "value is kept.",
                           "Freeform angle: \"-400\" must lie from -359.75 to 359.75 degrees! "
                           "The old value is kept."}));
    BrandFields b = ShowBrandFields(*t.brand);
    b.PartZoom = "nan";
    refused.clear();
    // Two ways of refusing meet here. The return value stays empty because no text was refused,
    // while the bad number is reported through the list.
    EXPECT_EQ(StoreBrandFields(*t.brand, b, &refused), "");
    EXPECT_EQ(refused, QStringList{"Part selector zoom: \"nan\" is not a number this field can "
                                   "hold! The old value is kept."});
    refused.clear();
    StorePartFields(*t.c45, shown(), &refused);
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(PartEditorTest, BrandFieldsAndTheTenLaneRadio) {
    BrandFields f = ShowBrandFields(*t.brand);
    EXPECT_EQ(f.DefaultWidth, "10.0000");
    EXPECT_EQ(f.PartZoom, "1.0000");
    EXPECT_EQ(f.Lanes, 2);
    f.Lanes = 10; // the "10" radio stores nothing
    f.PartZoom = "0.5";
    f.DefaultWidth = "inf";
    f.Description = "Renamed";
    EXPECT_EQ(StoreBrandFields(*t.brand, f), "");
    EXPECT_EQ(t.brand->Lanes, 2);
    EXPECT_EQ(t.brand->PartSelectorZoom, 0.5f);
    EXPECT_EQ(t.brand->DefaultWidth, 10.0f);
    EXPECT_EQ(t.brand->Description, "Renamed");
    f.Lanes = 8;
    f.Description = "#comment";
    // A refused description does not undo the rest of the store: the old text stays, yet the 8
    // lanes set in the same call are kept.
    EXPECT_NE(StoreBrandFields(*t.brand, f), "");
    EXPECT_EQ(t.brand->Description, "Renamed");
    EXPECT_EQ(t.brand->Lanes, 8);
}

TEST_F(PartEditorTest, TravelDistanceByType) {
    view.CurrentPart = t.c45;
    t.c45->CurveAngle = 90; // 22.5 degrees: 16 to a circle
    t.c45->CurveOuterRadius = 40;
    t.c45->CurveWidth = 10;
    t.c45->LaneDistance = 5;
    // The texts passed in are stored before the distance is worked out, so they must be taken
    // again after each direct change to the part. Older texts would put the old angle back.
    editor.CalculateTravelDistance(shown());
    // The lanes lie half the lane distance to either side of the middle of the track: 40 - 5 - 2.5
    // = 32.5 and 40 - 5 + 2.5 = 37.5. A sixteenth of each circle gives 12.7627 and 14.7262.
    EXPECT_NEAR(t.c45->TravelLane1, 12.7627, 1e-4);
    EXPECT_NEAR(t.c45->TravelLane2, 14.7262, 1e-4);
    EXPECT_TRUE(view.DefinitionsChanged);

    t.c45->CurveAngle = 100; // 25 degrees divides by 14, not 14.4
    editor.CalculateTravelDistance(shown());
    EXPECT_NEAR(t.c45->TravelLane1, 32.5 * 6.283185307179586 / 14, 1e-4);

    // No whole step in the circle: the values stay.
    t.c45->CurveAngle = 0;
    editor.CalculateTravelDistance(shown());
    EXPECT_NEAR(t.c45->TravelLane1, 32.5 * 6.283185307179586 / 14, 1e-4);

    // Pending texts are stored first; a straight takes its length.
    view.CurrentPart = t.s30;
    PartFields f = shown();
    f.StraightLength = "35";
    editor.CalculateTravelDistance(f);
    EXPECT_EQ(t.s30->TravelLane1, 35.0f);
    EXPECT_EQ(t.s30->TravelLane2, 35.0f);
}

TEST_F(PartEditorTest, NewAndDeletePartsKeepTheDesignsDefinitions) {
    PartFields pending = shown();
    pending.StraightLength = "33";
    EXPECT_EQ(editor.NewPart(pending), "");
    EXPECT_EQ(t.s30->StraightLength, 33.0f); // pending edits went to the old part
    EXPECT_EQ(view.CurrentPart, &t.brand->Parts[3]);
    EXPECT_EQ(view.CurrentPart->Code, "PART");
    EXPECT_EQ(view.CurrentPart->Silkscreen, nullptr);

    // A section of the design now uses C45. Deleting the part takes it out of the brand's list
    // only; the definition must live on with its values, or the section would point at nothing.
    T_SECTION* used = append(design->Tracks[0], t.c45);
    design->Tracks[0].InUse = true;
    EXPECT_EQ(editor.DeletePart(t.c45), "");
    EXPECT_EQ(view.CurrentPart, t.lc); // the one that followed
    EXPECT_EQ(t.brand->PartCount, 3);
    EXPECT_EQ(used->Part, t.c45);
    EXPECT_EQ(used->Part->Code, "C45");
    EXPECT_EQ(used->Part->CurveAngle, 180);
    // Four parts became three with C45 gone, leaving S30, LC and the new part at index 2. Deleting
    // that one and then S30 leaves LC alone, which may not be deleted.
    EXPECT_EQ(editor.DeletePart(&t.brand->Parts[2]), ""); // the last: the new last
    EXPECT_EQ(view.CurrentPart, t.lc);
    EXPECT_EQ(editor.DeletePart(t.s30), "");
    EXPECT_EQ(editor.DeletePart(t.lc), "You must have a minimum of 1 part!");
    EXPECT_EQ(t.brand->PartCount, 1);

    // A brand at capacity refuses a new part and changes nothing.
    view.DefinitionsChanged = false;
    while (t.brand->AddPart())
        ;
    EXPECT_EQ(editor.NewPart(shown()), PartsFullMessage());
    EXPECT_FALSE(view.DefinitionsChanged);
}

TEST_F(PartEditorTest, MovesKeepThePartCurrent) {
    // The sample order is S30, C45, LC. Two moves down give C45, LC, S30, and a move past either
    // end returns false. The pointers still name the same parts afterwards, so a move changes
    // places in the list and not the addresses of definitions.
    EXPECT_FALSE(editor.MovePartUp(t.s30));
    EXPECT_TRUE(editor.MovePartDown(t.s30));
    EXPECT_EQ(editor.CurrentPartIndex(), 1);
    EXPECT_TRUE(editor.MovePartDown(t.s30));
    EXPECT_FALSE(editor.MovePartDown(t.s30));
    EXPECT_EQ(&t.brand->Parts[0], t.c45);
    EXPECT_EQ(&t.brand->Parts[2], t.s30);
    EXPECT_TRUE(editor.MovePartUp(t.s30));
    EXPECT_EQ(editor.CurrentPartIndex(), 1);
    EXPECT_EQ(view.CurrentPart, t.s30);
}

TEST_F(PartEditorTest, BrandsNewAndDeleteWithTheirRefusals) {
    EXPECT_EQ(editor.DeleteBrand(), "You must have a minimum of 1 track definition!");
    EXPECT_EQ(editor.NewBrand("#X"), LineTextRefusal("#X"));
    for (const char* blank : {"", "   "}) {
        EXPECT_EQ(editor.NewBrand(blank), "A brand code cannot be empty!");
        EXPECT_EQ(editor.CopyBrand(blank), "A brand code cannot be empty!");
    }
    // None of the refused calls above may leave a half-made brand behind.
    EXPECT_EQ(t.lib->BrandCount, 1);
    EXPECT_EQ(editor.NewBrand("NEW"), "");
    L_BRAND* fresh = view.CurrentBrand;
    EXPECT_EQ(fresh->Code, "NEW");
    EXPECT_EQ(fresh->Description, "New BRAND");
    ASSERT_EQ(fresh->PartCount, 1);
    EXPECT_EQ(view.CurrentPart, &fresh->Parts[0]);
    EXPECT_EQ(view.CurrentPart->Code, "PART");

    editor.SelectBrand(0);
    EXPECT_EQ(editor.DeleteBrand(), "Cannot delete current ACTIVE track brand!");

    // Deleting a brand before the active one leaves the design's definitions.
    design->ActiveBrand = fresh;
    T_SECTION* s = append(design->Tracks[0], &fresh->Parts[0]);
    L_PARTDEF* shownPart = s->Part;
    EXPECT_EQ(editor.DeleteBrand(), "");
    EXPECT_EQ(t.lib->BrandCount, 1);
    // The new brand slides from index 1 to 0, but pointers to it, and to its parts held by the
    // design's section, must stay the same.
    EXPECT_EQ(view.CurrentBrand, fresh);
    EXPECT_EQ(design->ActiveBrand, fresh);
    EXPECT_EQ(s->Part, shownPart);
    EXPECT_EQ(t.brand->Parts[0].Code, "S30"); // still the deleted definition

    while (t.lib->AddBrand())
        ;
    EXPECT_EQ(editor.NewBrand("FULL"), BrandsFullMessage());
    EXPECT_EQ(editor.CopyBrand("FULL"), BrandsFullMessage());
}

// These texts are kept one to a line in the definitions file. A leading # would read back as a
// comment and a line break would split the value in two, so both are refused and the old text
// stays. Rows count from 0 in the current brand: 0 is S30, 1 is C45.
TEST_F(PartEditorTest, PartCodesAndDescriptionsRefuseCommentsAndBreaks) {
    EXPECT_EQ(editor.SetPartCode(0, "S31"), "");
    EXPECT_EQ(t.s30->Code, "S31");
    EXPECT_NE(editor.SetPartCode(0, "#S"), "");
    EXPECT_NE(editor.SetPartDescription(1, "a\nb"), "");
    EXPECT_EQ(t.s30->Code, "S31");
    EXPECT_EQ(t.c45->Description, "New Part");
    EXPECT_EQ(editor.SetPartDescription(7, "none"), ""); // no such row: nothing
}

TEST_F(PartEditorTest, CopyAndPastePartsOwnTheirSilkscreens) {
    addLine(t.c45, 1, 2);
    // CopyPart takes the part it is given, not the current one, which is S30 here. Each paste then
    // appends to the brand and makes the new part current, so the copies land at 3 and 4.
    editor.CopyPart(t.c45);
    EXPECT_EQ(editor.PastePart(shown()), "");
    EXPECT_EQ(editor.PastePart(shown()), "");
    ASSERT_EQ(t.brand->PartCount, 5);
    L_PARTDEF& a = t.brand->Parts[3];
    L_PARTDEF& b = t.brand->Parts[4];
    EXPECT_EQ(view.CurrentPart, &b);
    EXPECT_EQ(a.Code, "C45");
    EXPECT_EQ(b.CurveAngle, 180);
    ASSERT_NE(a.Silkscreen, nullptr);
    ASSERT_NE(b.Silkscreen, nullptr);
    EXPECT_NE(a.Silkscreen.get(), b.Silkscreen.get());
    // Moving a point in one copy shows up any sharing: the other copy, the original and the
    // clipboard must all still have 1.
    a.Silkscreen->ShapeList[0].Points[0].X = 7;
    EXPECT_EQ(b.Silkscreen->ShapeList[0].Points[0].X, 1.0f);
    EXPECT_EQ(t.c45->Silkscreen->ShapeList[0].Points[0].X, 1.0f);
    EXPECT_EQ(view.PartClipboard.Silkscreen->ShapeList[0].Points[0].X, 1.0f);
}

TEST_F(PartEditorTest, MirrorAboutHalfTheDefaultWidth) {
    addLine(t.s30, 1, 10.5f);
    view.DefinitionsChanged = false;
    editor.MirrorSilkscreen(t.s30);
    const F_SHAPE& s = t.s30->Silkscreen->ShapeList[0];
    // The mirror axis is half the brand's default width of 10, so x becomes 10 - x: 1 gives 9 and
    // 10.5 gives -0.5. Points beyond the width go negative and are not clamped, and Y stays.
    EXPECT_EQ(s.Points[0].X, 9.0f);
    EXPECT_EQ(s.Points[1].X, -0.5f);
    EXPECT_EQ(s.Points[1].Y, 2.0f);
    EXPECT_TRUE(view.DefinitionsChanged);
    view.DefinitionsChanged = false;
    editor.MirrorSilkscreen(t.lc); // no silkscreen: nothing happens
    EXPECT_EQ(t.lc->Silkscreen, nullptr);
    EXPECT_FALSE(view.DefinitionsChanged);
}

TEST_F(PartEditorTest, SetAllTakesTheStoredValues) {
    t.s30->InnerBorderStep = 4;
    t.s30->OuterBorderWidth = 1.5f;
    t.s30->LaneDistance = 7;
    // Borders and lane distances are spread from the current part by separate calls, so C45 must
    // keep its lane distance of 0 until the second one.
    editor.SetAllBorders();
    EXPECT_EQ(t.lc->InnerBorderStep, 4);
    EXPECT_EQ(t.c45->OuterBorderWidth, 1.5f);
    EXPECT_EQ(t.c45->LaneDistance, 0.0f);
    editor.SetAllLaneDistances();
    EXPECT_EQ(t.lc->LaneDistance, 7.0f);
}

TEST_F(PartEditorTest, CopyAndMergeBrandCounts) {
    addLine(t.c45, 1, 2);
    EXPECT_EQ(editor.CopyBrand("COPY"), "");
    L_BRAND* copy = view.CurrentBrand;
    EXPECT_EQ(copy->Code, "COPY");
    EXPECT_EQ(copy->Description, "New BRAND");
    // A copied brand gets its parts, with silkscreens of their own, but not the description or the
    // default width of 10 of its source.
    EXPECT_EQ(copy->DefaultWidth, 0.0f);
    ASSERT_EQ(copy->PartCount, 3);
    EXPECT_EQ(view.CurrentPart, &copy->Parts[0]);
    EXPECT_NE(copy->Parts[1].Silkscreen.get(), t.c45->Silkscreen.get());
    EXPECT_EQ(copy->Parts[1].Silkscreen->ShapeCount, 1);

    // The last brand with the code is the source; merging with oneself doubles.
    L_BRAND* other = addBrand("TST");
    other->AddPart()->Code = "X1";
    view.DefinitionsChanged = false;
    auto r = editor.MergeBrand("TST");
    EXPECT_EQ(r.Error, "");
    // Adding 1 shows which brand was the source: the sample brand with the same code has 3 parts,
    // the later one has just X1.
    EXPECT_EQ(r.Added, 1);
    EXPECT_EQ(copy->PartCount, 4);
    EXPECT_EQ(copy->Parts[3].Code, "X1");
    EXPECT_EQ(view.CurrentPart, &copy->Parts[0]);
    EXPECT_TRUE(view.DefinitionsChanged);
    r = editor.MergeBrand("COPY");
    // A merge with oneself takes the 4 parts there were at the start, giving 8. If it counted the
    // parts as it added them, it would run on until the brand was full.
    EXPECT_EQ(r.Added, 4);
    EXPECT_EQ(copy->PartCount, 8);
    EXPECT_EQ(editor.MergeBrand("tst").Error, "Unknown brand code");

    // Merging stops at the brand's capacity and says how many were left out.
    while (copy->PartCount < 254)
        copy->AddPart();
    r = editor.MergeBrand("TST");
    EXPECT_EQ(r.Added, 1);
    EXPECT_EQ(r.Dropped, 0);
    r = editor.MergeBrand("COPY");
    // The brand now holds 254 + 1 = 255 parts and merges with itself. One part fits below the
    // limit of 256, and the other 254 are counted as dropped.
    EXPECT_EQ(r.Added, 1);
    EXPECT_EQ(r.Dropped, 254);
    EXPECT_EQ(copy->PartCount, 256);
}

TEST_F(PartEditorTest, ImportAddsFreshDefinitions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.def");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Lengths in this file are ten times those of the library: 120 gives a travel of 12.0, and 300
    // less 100 gives an inner radius of 20.0. The 45 degrees become 180 quarter degrees.
    f.write(lines({"METRIC", "C1", "Curve", "6", "100", "0", "45", "300", "100", "120"}));
    // The file must be closed before the import, or its bytes could still be in the buffer.
    f.close();
    // Import replaces the parts of the current brand, so this section checks that the definition
    // it uses keeps its address, code and length and is not overwritten by the imported curve.
    T_SECTION* s = append(design->Tracks[0], t.s30);
    EXPECT_EQ(Import(editor, path), "");
    ASSERT_EQ(t.brand->PartCount, 1);
    L_PARTDEF& imported = t.brand->Parts[0];
    EXPECT_NE(&imported, t.s30);
    EXPECT_EQ(view.CurrentPart, &imported);
    EXPECT_EQ(imported.CurveAngle, 180);
    EXPECT_EQ(imported.CurveInnerRadius, 20.0f);
    EXPECT_EQ(imported.TravelLane2, 12.0f);
    EXPECT_EQ(s->Part, t.s30);
    EXPECT_EQ(t.s30->Code, "S30");
    EXPECT_EQ(t.s30->StraightLength, 30.0f);
    EXPECT_TRUE(view.DefinitionsChanged);
    EXPECT_NE(Import(editor, dir.filePath("missing.def")), "");
}

TEST_F(PartEditorTest, SavedAndReopenedLibraryIsTheSame) {
    QTemporaryDir dir;
    // Edits of several kinds, then save all.
    EXPECT_EQ(editor.NewBrand("EDIT"), "");
    PartFields f = shown();
    f.Type = PART_CURVE;
    f.CurveAngle = "22.5";
    f.CurveOuterRadius = "40";
    f.CurveWidth = "10";
    f.LaneDistance = "5";
    // Besides working out the travel, this call stores the pending texts, so no separate store is
    // needed for the type, angle and sizes.
    editor.CalculateTravelDistance(f);
    addLine(view.CurrentPart, 1, 3);
    EXPECT_EQ(editor.SetPartCode(0, "C22"), "");
    editor.SelectBrand(0);
    EXPECT_TRUE(editor.MovePartDown(t.s30));
    editor.CopyPart(t.c45);
    EXPECT_EQ(editor.PastePart(shown()), "");
    EXPECT_EQ(SaveAll(editor, dir.path()), "");
    EXPECT_FALSE(view.DefinitionsChanged);

    auto back = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(LoadDefinitions(*back, dir.path()), "");
    ASSERT_EQ(back->BrandCount, 2);
    EXPECT_EQ(back->Brands[1].Code, "EDIT");
    EXPECT_EQ(back->Brands[1].Parts[0].Code, "C22");
    EXPECT_EQ(back->Brands[1].Parts[0].CurveAngle, 90);
    EXPECT_EQ(back->Brands[0].Parts[1].Code, "S30");
    ValueLineWriter w;
    WriteDefinitions(*back, w);
    // Comparing the written bytes covers the fields that are not checked one by one above, the
    // silkscreen line among them.
    EXPECT_EQ(w.data(), written());

    // A library that cannot be written stays unsaved.
    view.DefinitionsChanged = true;
    EXPECT_NE(SaveAll(editor, dir.filePath("no/such/folder")), "");
    EXPECT_TRUE(view.DefinitionsChanged);
}

// Showing a part changes nothing of it; a shape stays selected only while
// it belongs to the drawing of the part shown (another part's, a drawing
// replaced by a paste or one that is gone leaves nothing selected).
TEST_F(PartEditorTest, ShowingAPartKeepsItAndOnlyItsShapeSelected) {
    F_SHAPE* line = addLine(t.c45, 1, 5);
    struct Case {
        const char* name;
        L_PARTDEF* shown;
        bool keeps;
    };
    const Case cases[] = {{"the same part", t.c45, true},
                          {"a part without a silkscreen", t.s30, false},
                          {"another part's silkscreen", t.lc, false}};
    // Gives LC a drawing of its own, so the last case differs from the one before it: there is a
    // drawing, but the selected shape is not in it. The table holds only part pointers, so the
    // line can be added after it.
    addLine(t.lc, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SelectedShape = line;
        view.SelectedPoint = 1;
        view.CurrentPart = c.shown;
        view.ShowCurrentPart();
        EXPECT_EQ(view.SelectedShape, c.keeps ? line : nullptr);
        EXPECT_EQ(view.SelectedPoint, c.keeps ? 1 : 0);
        EXPECT_EQ(view.Shapes, c.shown->Silkscreen.get());
    }
    // Looking at a part without a silkscreen must not create an empty one for it.
    EXPECT_EQ(t.s30->Silkscreen, nullptr);

    // A paste of a part without a silkscreen takes the shown part's away.
    view.CurrentPart = t.c45;
    view.SelectedShape = line;
    // From here on line points at a shape that is destroyed. It may be compared with the shapes of
    // the drawing shown, but not read.
    t.c45->Silkscreen.reset();
    view.ShowCurrentPart();
    EXPECT_EQ(view.SelectedShape, nullptr);
}
