#include "edit_fixture.h"

#include "model/capacity_messages.h"
#include "model/edit/join_group.h"

namespace {

// Sections as "<code><hand><height>", hand L, R or nothing.
QStringList describe(const T_TRACK& t) {
    QStringList out;
    for (int i = 0; i < t.SectionCount; ++i) {
        const T_SECTION& s = t.Sections[i];
        const QString hand = (s.Status & SECTION_LEFT)    ? "L"
                             : (s.Status & SECTION_RIGHT) ? "R"
                                                          : "";
        out << s.Part->Code + hand + QString::number(s.Height);
    }
    return out;
}

class JoinTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        // The source: three straights told apart by their heights and hands,
        // at pixel columns 200..210, rows 50..140.
        source = track(-100, -150, {"S30", "S30", "S30"});
        source->Sections[0].Status = SECTION_RIGHT;
        source->Sections[0].Height = 1;
        source->Sections[1].Height = 2;
        source->Sections[2].Status = SECTION_RIGHT;
        source->Sections[2].Height = 3;
        target = track(100, -150, {"S30", "S30", "S30"});
        redraw();
    }
    T_TRACK* source = nullptr;
    T_TRACK* target = nullptr;
};

} // namespace

TEST_F(JoinTest, JoinsInOrderOrReversedByTheEndsThatMeet) {
    struct Case {
        int k;
        bool grabbedAtStart;
        QStringList result;
    };
    const Case cases[] = {
        {0, false, {"S30R1", "S302", "S30R3", "S300", "S300", "S300"}},
        {0, true, {"S30L3", "S302", "S30L1", "S300", "S300", "S300"}},
        {2, true, {"S300", "S300", "S300", "S30R1", "S302", "S30R3"}},
        {2, false, {"S300", "S300", "S300", "S30L3", "S302", "S30L1"}},
    };
    for (const Case& c : cases) {
        T_TRACK s = *source;
        T_TRACK t = *target;
        const T_POSE kept = t.StartPose(0);
        ASSERT_TRUE(JoinTracks(s, t, c.k, c.grabbedAtStart));
        EXPECT_EQ(describe(t), c.result) << c.k << c.grabbedAtStart;
        // The target's old sections stay where they were.
        const int old = c.k == 0 ? 3 : 0;
        EXPECT_FLOAT_EQ(t.StartPose(old).X, kept.X);
        EXPECT_FLOAT_EQ(t.StartPose(old).Y, kept.Y);
    }
}

TEST_F(JoinTest, DragOntoAnotherTracksFirstSectionJoinsAndDeletesTheSource) {
    edit->SetEditMode(EditMode::emJoinTrackStart);
    const int undo = view().UndoCount;
    const int updates = host.ToolButtonUpdates;
    // Grab the source at its last section and drop it on the target's first.
    const int gx = 205;
    const int gy = 125;
    press(gx, gy);
    moveTo(gx + 20, gy);
    EXPECT_EQ(app->EditMode, EditMode::emJoinTrack);
    moveTo(405, 60);
    release(405, 60);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_FALSE(source->InUse);
    EXPECT_EQ(view().SelectedTrack, nullptr);
    EXPECT_GT(host.ToolButtonUpdates, updates); // the track tools follow
    EXPECT_EQ(describe(*target), (QStringList{"S30R1", "S302", "S30R3", "S300", "S300", "S300"}));
    EXPECT_EQ(view().UndoCount, undo + 1);
}

// The source is drawn on a kept picture of the rest while it is dragged:
// each step shows what a full outline redraw shows.
TEST_F(JoinTest, DragStepsMatchTheFullOutlineRedraw) {
    append(source, "C90");
    view().Filled = true;
    edit->SetEditMode(EditMode::emJoinTrackStart);
    press(205, 60); // the source's first section
    const QPoint steps[] = {{225, 60}, {300, 90}, {405, 62}, {420, 200}, {150, 300}};
    TCanvas full(600, 400);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        moveTo(steps[i].x(), steps[i].y());
        ASSERT_EQ(app->EditMode, EditMode::emJoinTrack);
        canvas.flush();
        const QImage stepped = canvas.image()->copy();
        if (i > 0) {
            view().Render.Filled = false;
            EXPECT_TRUE(view().Drag.Ready(DragPicture::KeyOf(view(), app->DisplayList, {source})));
        }
        view().Canvas = view().Render.Canvas = &full;
        view().Render.Filled = false;
        view().Redraw();
        full.flush();
        view().Canvas = view().Render.Canvas = &canvas;
        view().Render.Filled = view().Filled;
        EXPECT_EQ(stepped, *full.image());
    }
    release(150, 300);
    EXPECT_EQ(describe(*target), QStringList({"S300", "S300", "S300"}));
}

TEST_F(JoinTest, DropsOnNothingTheSourceOrAMiddleSectionJoinNothing) {
    const QStringList before = describe(*target);
    for (QPoint drop : {QPoint(500, 350), QPoint(405, 100), QPoint(200, 60)}) {
        edit->SetEditMode(EditMode::emJoinTrackStart);
        redraw();
        drag(205, 60, drop.x(), drop.y());
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
        EXPECT_TRUE(source->InUse);
        EXPECT_FLOAT_EQ(source->X, -100); // back where it was
        EXPECT_EQ(describe(*target), before);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(JoinTest, FullTrackAndGroupSourcesAreRefused) {
    // A join past 2000 sections would lose sections: refused, source kept.
    while (target->SectionCount < T_TRACK::MaxSections - 2)
        append(target, "S30");
    ASSERT_FALSE(JoinTracks(*source, *target, 0, false));
    EXPECT_EQ(target->SectionCount, T_TRACK::MaxSections - 2);
    edit->SetEditMode(EditMode::emJoinTrackStart);
    redraw();
    drag(205, 125, 405, 60);
    EXPECT_EQ(messages, QStringList{TrackSectionsFullMessage()});
    EXPECT_TRUE(source->InUse);
    EXPECT_EQ(source->SectionCount, 3);
    EXPECT_EQ(target->SectionCount, T_TRACK::MaxSections - 2);

    messages.clear();
    source->Group = true;
    edit->SetEditMode(EditMode::emJoinTrackStart);
    redraw();
    press(205, 125);
    moveTo(225, 125);
    EXPECT_EQ(messages, QStringList{"You cannot use a multi-lane group as a source to join!"});
    EXPECT_EQ(app->EditMode, EditMode::emJoinTrackStart);
}

TEST_F(JoinTest, CandidateWipedByARedrawIsNotDrawnBackInItsOldColour) {
    edit->SetEditMode(EditMode::emJoinTrackStart);
    moveTo(405, 60, 0); // the target's first section turns red
    ASSERT_NE(edit->State.TargetItem, nullptr);
    // A redraw from elsewhere (an undo, an option) while it is red, with that
    // section now selected.
    view().SelectedTrack = target;
    view().SelectFirst = view().SelectLast = 0;
    redraw();
    canvas.flush();
    const QImage clean = canvas.image()->copy();
    moveTo(500, 350, 0);
    canvas.flush();
    EXPECT_EQ(*canvas.image(), clean);
}
