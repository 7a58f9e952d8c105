#include "main_form_fixture.h"

#include "common/canvas.h"
#include "files/library_file.h"
#include "model/f_freehand.h"
#include "model/l_definitions.h"

#include <QCoreApplication>
#include <QSlider>

#include <memory>

namespace {

QImage shown(TMainForm& form) {
    form.TrackCanvas->Canvas.flush();
    return form.TrackCanvas->Canvas.image()->copy();
}

} // namespace

// Right after start-up (the part editor filled, the wizard's new design),
// every wheel notch over an oval, or over many overlapping ovals with the
// grid, a room and the shipped start straight (a silkscreen with a text),
// moves the kept picture instead of drawing the view in full, and shows
// what a full redraw shows. The grid's spacing is a fraction of a pixel
// there, and the notches go both ways across the places where a grid
// placed from the pan's phase jumped. Showing the first part in the part
// editor must not have made it a part whose reach is unknown.
TEST_F(MainFormTest, WheelPansOverTheDesignMoveTheKeptPicture) {
    struct Case {
        const char* name;
        int tracks; // each ten laps of the oval
        bool dense; // with the grid, a room and a start straight
        int zoomBar;
    };
    const Case cases[] = {{"an oval", 1, false, 24},
                          {"ovals with the grid, a room and a start", 8, true, 25}};
    auto shipped = std::make_unique<L_DEFINITIONS>();
    ASSERT_EQ(LoadDefinitions(*shipped, DATA_DIR), "");
    const L_PARTDEF* shippedStart = shipped->FindPart("SCX", "START");
    ASSERT_NE(shippedStart, nullptr);
    ASSERT_TRUE(shippedStart->HasSilkscreen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        ASSERT_TRUE(create());
        ASSERT_TRUE(form->StartsWithWizard());
        form->NewMenuClick();
        ASSERT_EQ(errors, QStringList());
        T_TRACK* track = view().SelectedTrack;
        ASSERT_NE(track, nullptr);
        L_PARTDEF* straight = app->Library.FindPart("TST", "S30");
        L_PARTDEF* curve = app->Library.FindPart("TST", "C90");
        if (c.dense) {
            L_PARTDEF* start = app->Library.FindBrand("TST")->AddPart();
            *start = *shippedStart;
            track->InsertAfter(nullptr)->Part = start;
        }
        for (int t = 0; t < c.tracks; ++t) {
            if (t > 0) {
                track = design().NewTrack();
                track->X = float(t % 2 * 40);
                track->Y = float(t / 2 * 25);
            }
            for (int s = 0; s < 10 * 24; ++s) {
                // 4 straights with borders, 8 curves, 4 straights, 8 curves.
                const bool bend = s % 12 >= 4;
                T_SECTION* section = track->InsertAfter(nullptr);
                section->Part = bend ? curve : straight;
                section->Status = bend ? 0 : SECTION_INNERBORDER;
            }
        }
        if (c.dense) {
            F_SHAPE* floor = app->RoomView.Outline.AddShape();
            floor->Type = SHAPE_FILLEDRECTANGLE;
            floor->Colour = clYellow;
            floor->AddPoint(-150, -100);
            floor->AddPoint(250, 180);
        }
        view().Grid = c.dense;
        form->ZoomBar->setValue(c.zoomBar);
        ASSERT_EQ(view().Zoom, TMainForm::DesignZoomOf(c.zoomBar));
        // Ten grid spacings (207.5 pixels at zoom 2.075) away from the
        // origin, less a little.
        view().OffsetX = -190;
        view().OffsetY = 200;
        app->RedrawActivePanel(); // as after an edit
        QCoreApplication::processEvents();

        const QPoint at(300, 200);
        const struct {
            int delta;
            Qt::KeyboardModifiers keys;
        } notches[] = {{-120, Qt::NoModifier},    {240, Qt::NoModifier},
                       {-120, Qt::NoModifier},    {120, Qt::ShiftModifier},
                       {-240, Qt::ShiftModifier}, {120, Qt::ShiftModifier}};
        for (const auto& notch : notches) {
            const unsigned redraws = view().Redraws;
            const unsigned moves = view().PictureMoves;
            wheelOverDesign(at, notch.delta, notch.keys);
            QCoreApplication::processEvents();
            EXPECT_EQ(view().Redraws, redraws + 1);
            EXPECT_EQ(view().PictureMoves, moves + 1) << "drawn in full";
            const QImage panned = shown(*form);
            app->RedrawActivePanel();
            EXPECT_EQ(panned, shown(*form));
        }
    }
}

// Ctrl+wheel zooms round the pointer: the design point under it stays there
// (to half a pixel), in and out, near the corners and the middle; at the
// end of the zoom bar a notch changes nothing.
TEST_F(MainFormTest, WheelZoomKeepsTheDesignPointUnderThePointer) {
    ASSERT_TRUE(create(file("design.tr3")));
    struct Case {
        QPoint at;
        int delta;
    };
    const Case cases[] = {{{40, 30}, 120},   {{40, 30}, -360}, {{300, 200}, 240},
                          {{12, 400}, -120}, {{500, 15}, 600}, {{250, 250}, -120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << " by " << c.delta);
        const float x = view().WorldX(c.at.x());
        const float y = view().WorldY(c.at.y());
        const int position = form->ZoomBar->value();
        wheelOverDesign(c.at, c.delta, Qt::ControlModifier);
        EXPECT_EQ(form->ZoomBar->value(), position + c.delta / 120);
        EXPECT_FLOAT_EQ(view().Zoom, TMainForm::DesignZoomOf(form->ZoomBar->value()));
        EXPECT_LE(std::abs(view().ScreenX(x) - c.at.x()), 0.5f);
        EXPECT_LE(std::abs(view().ScreenY(y) - c.at.y()), 0.5f);
        // The pan stays in whole pixels.
        EXPECT_EQ(view().OffsetX, std::round(view().OffsetX));
        EXPECT_EQ(view().OffsetY, std::round(view().OffsetY));
    }
    form->ZoomBar->setValue(form->ZoomBar->maximum());
    QCoreApplication::processEvents();
    const float zoom = view().Zoom;
    const float offsetX = view().OffsetX;
    const unsigned redraws = view().Redraws;
    wheelOverDesign({100, 100}, 120, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().Zoom, zoom);
    EXPECT_EQ(view().OffsetX, offsetX);
    EXPECT_EQ(view().Redraws, redraws);
}

// Notches that come before the view is drawn again are drawn once, at the
// place of the last: the picture is then the one a full redraw gives there.
TEST_F(MainFormTest, WheelNotchesWaitingForTheRedrawAreDrawnOnce) {
    ASSERT_TRUE(create(file("design.tr3")));
    QCoreApplication::processEvents();
    const unsigned redraws = view().Redraws;
    const QImage before = shown(*form);
    const QPoint at(200, 150);
    wheelOverDesign(at, -120);
    wheelOverDesign(at, 240, Qt::ControlModifier);
    wheelOverDesign(at, 120, Qt::ShiftModifier);
    wheelOverDesign(at, -120, Qt::ControlModifier);
    wheelOverDesign(at, -120);
    EXPECT_EQ(view().Redraws, redraws);
    EXPECT_EQ(shown(*form), before);

    QCoreApplication::processEvents();
    EXPECT_EQ(view().Redraws, redraws + 1);
    const QImage merged = shown(*form);
    EXPECT_NE(merged, before);
    app->RedrawActivePanel();
    EXPECT_EQ(merged, shown(*form));
}
