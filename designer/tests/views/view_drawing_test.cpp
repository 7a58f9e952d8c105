#include "views_fixture.h"

#include "common/canvas.h"

namespace {

// The design and room views drawn on an image of their own.
class ViewDrawingTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        for (P_PANEL* view :
             {static_cast<P_PANEL*>(&app->DesignView), static_cast<P_PANEL*>(&app->RoomView)}) {
            view->Canvas = &canvas;
            view->SetClientSize(200, 200);
            view->Zoom = 1;
            view->Grid = false;
        }
        // A red block of room, 40 x 40 cm from the origin.
        F_SHAPE* block = app->RoomView.Outline.AddShape();
        block->Type = SHAPE_FILLEDRECTANGLE;
        block->Colour = clRed;
        block->AddPoint(0, 0);
        block->AddPoint(40, 40);
    }
    TColor at(int x, int y) {
        canvas.flush();
        return canvas.pixel(x, y);
    }
    TCanvas canvas{200, 200};
};

} // namespace

TEST_F(ViewDrawingTest, RoomViewTakesTheDesignRulerAndDrawsItsOutlineAtItsPan) {
    C_ROOM& room = app->RoomView;
    room.OffsetX = 20;
    app->DesignView.Ruler = false;
    app->CurrentPanel = &room;
    app->RedrawActivePanel();
    EXPECT_FALSE(room.Ruler);
    EXPECT_EQ(at(25, 3), clWhite); // no ruler band
    EXPECT_EQ(at(100 + 20 + 10, 100 + 10), clRed);
    EXPECT_EQ(at(100 + 10, 100 + 10), clWhite);

    app->DesignView.Ruler = true;
    app->RedrawActivePanel();
    EXPECT_TRUE(room.Ruler);
    EXPECT_EQ(at(25, 3), rgbColour(255, 255, 200));
}

TEST_F(ViewDrawingTest, DesignViewDrawsTheRoomUnderTheSections) {
    T_TRACK* track = design().NewTrack();
    append(track, "S30"); // x 0..10 cm, 30 cm down from the origin
    C_PLANDOR& view = app->DesignView;
    view.Ruler = false;
    view.Render.Colour = clBlack;
    app->CurrentPanel = &view;
    app->RedrawActivePanel();
    EXPECT_EQ(at(100 + 4, 100 + 15), clBlack); // the straight over the room
    EXPECT_EQ(at(100 + 30, 100 + 35), clRed);  // the room beside it
    EXPECT_EQ(at(100 - 30, 100 + 15), clWhite);
}
