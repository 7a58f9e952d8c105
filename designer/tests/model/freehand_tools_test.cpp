/*
 * Plays mouse presses, moves and releases through FreehandTools and checks the shapes, edit mode
 * and messages that result. The tools work on the current panel of an A_APPL and ask a
 * FreehandHost for mode changes, snapping, measuring and the text dialog. The recording host
 * stands in for the window and writes the mode back into the same A_APPL, which is how one click
 * determines what the next one does. Tests therefore choose the panel first, then the mode, and
 * then click.
 */
#include "common/canvas.h"
#include "model/app/a_appl.h"
#include "model/app/window_texts.h"
#include "model/edit/freehand_tools.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Records what the tools ask of the window; the text dialog answers as set.
class RecordingHost : public FreehandHost {
public:
    explicit RecordingHost(A_APPL& app) : m_app(app) {}
    // The mode goes into the application the tools also hold. Select ends a running measurement
    // here, so leaving a tool by the right button needs no StopMeasure of its own.
    void SetEditMode(EditMode mode) override {
        m_app.EditMode = mode;
        if (mode == EditMode::emSelect)
            measuring = false;
    }
    void UpdateToolButtons() override {}
    // Takes the grid of whichever panel is current, so a test that changes views also changes the
    // grid. CurrentPanel must be set before a tool snaps.
    void SnapToGrid(float& x, float& y) const override {
        const P_PANEL* v = m_app.CurrentPanel;
        SnapPointToGrid(x, y, v->Grid, v->GridX, v->GridY, m_app.Metric);
    }
    void StartMeasure(QPoint from) override {
        measuring = true;
        measureStart = from;
    }
    void StopMeasure() override { measuring = false; }
    bool AskText(QString& text, QString& size) override {
        // The text offered is noted before the answer is chosen, so a cancelled dialog is recorded
        // too. On cancel both strings keep what the caller passed.
        asked << text;
        if (!answerOk)
            return false;
        text = answerText;
        size = answerSize;
        return true;
    }

    QStringList asked;
    bool measuring = false;
    QPoint measureStart;
    bool answerOk = true;
    QString answerText;
    QString answerSize;

private:
    A_APPL& m_app;
};

// The design view at zoom 1 with its origin at the canvas's top left corner,
// so that pixels are centimetres; grid 10 cm.
class FreehandToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app->CurrentPanel = &app->DesignView;
        P_PANEL& v = app->DesignView;
        v.Zoom = 1.0f;
        v.SetClientSize(0, 0);
        v.Grid = true;
        v.GridX = v.GridY = 10.0f;
        app->Metric = true;
        // Pointer moves shorter than 4 pixels still count as a click.
        tools.DragDistance = 4;
    }
    F_FREEHAND& sketch() { return app->DesignView.Sketch; }
    // A press; the messages it returns are collected.
    void press(bool right, int x, int y) {
        const EditResult result = tools.MouseDown(right, x, y);
        if (!result.Message.isEmpty())
            errors << result.Message;
    }
    void click(int x, int y, bool right = false) {
        press(right, x, y);
        tools.MouseUp();
    }
    // Adds the shape straight to the sketch, without the tools, so the edit mode stays as it was.
    // The list must have room, as the result of AddShape is used unchecked. The reference points
    // into the list and is good only while the shape keeps its place there.
    F_SHAPE& polyline(std::initializer_list<F_POINT> points) {
        F_SHAPE& s = *sketch().AddShape();
        s.Type = SHAPE_POLYLINE;
        for (const F_POINT& p : points)
            s.AddPoint(p.X, p.Y);
        return s;
    }

    // The order of these members matters: the host keeps a reference to the application, and the
    // tools are built from both, so the application must be constructed first and destroyed last.
    std::unique_ptr<A_APPL> app = std::make_unique<A_APPL>();
    RecordingHost host{*app};
    FreehandTools tools{*app, host};
    QStringList errors;
};

} // namespace

TEST_F(FreehandToolsTest, DraggedShapeMovesRigidlyWithItsGrabbedPointOnTheGrid) {
    F_SHAPE& s = polyline({{3, 0}, {13, 5}});
    press(false, 3, 1); // within 3 pixels of the point (3, 0)
    EXPECT_EQ(app->DesignView.SelectedShape, &s);
    EXPECT_EQ(app->EditMode, EditMode::emSelect); // no drag yet
    tools.MouseMove(8, 1);                        // 5 cm to the right: a drag
    EXPECT_EQ(app->EditMode, EditMode::emDragShape);
    EXPECT_TRUE(host.measuring);
    EXPECT_EQ(host.measureStart, QPoint(3, 1));
    // The grabbed point would go from x = 3 to 8 and snaps to 10. That shift of 7 is applied to
    // the whole shape, so the other point goes from 13 to 20. Snapping each point by itself would
    // bend the shape.
    EXPECT_FLOAT_EQ(s.Points[0].X, 10.0f);
    EXPECT_FLOAT_EQ(s.Points[1].X, 20.0f);
    EXPECT_FLOAT_EQ(s.Points[1].Y, 5.0f);
    tools.MouseUp();
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    // Releasing after a drag clears the selection, whereas a plain click leaves the shape
    // selected.
    EXPECT_EQ(app->DesignView.SelectedShape, nullptr);

    // Without the grid the shape follows the pointer exactly.
    app->DesignView.Grid = false;
    press(false, 10, 0);
    tools.MouseMove(10, 7);
    tools.MouseUp();
    // The pointer moved 7 down, so the points go from 0 to 7 and from 5 to 12, off the grid.
    EXPECT_FLOAT_EQ(s.Points[0].Y, 7.0f);
    EXPECT_FLOAT_EQ(s.Points[1].Y, 12.0f);
}

TEST_F(FreehandToolsTest, AClickWithoutMovingOnlySelects) {
    F_SHAPE& s = polyline({{50, 50}, {60, 60}});
    press(false, 50, 50);
    tools.MouseMove(51, 51); // below the drag distance
    tools.MouseUp();
    EXPECT_EQ(app->DesignView.SelectedShape, &s);
    EXPECT_FLOAT_EQ(s.Points[0].X, 50.0f);
    press(false, 200, 200); // a miss clears the selection
    EXPECT_EQ(app->DesignView.SelectedShape, nullptr);
}

TEST_F(FreehandToolsTest, MovePointSnapsAndKeepsTheToolArmed) {
    F_SHAPE& s = polyline({{20, 20}, {40, 20}});
    host.SetEditMode(EditMode::emStartMovePoint);
    press(false, 40, 20);
    tools.MouseMove(44, 33);
    EXPECT_EQ(app->EditMode, EditMode::emMovePoint);
    // The pointer at (44, 33) snaps to (40, 30); the other point stays, unlike in a drag of the
    // shape.
    EXPECT_FLOAT_EQ(s.Points[1].X, 40.0f);
    EXPECT_FLOAT_EQ(s.Points[1].Y, 30.0f);
    EXPECT_FLOAT_EQ(s.Points[0].X, 20.0f);
    tools.MouseUp();
    // The tool is ready for another point after the release; a right press is what returns to
    // Select.
    EXPECT_EQ(app->EditMode, EditMode::emStartMovePoint);
    press(true, 0, 0);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}

TEST_F(FreehandToolsTest, PolylineUpToItsPointCapacity) {
    app->DesignView.Grid = false;
    // A new shape takes its colour and pen width from the view's current settings.
    app->DesignView.Colour = clRed;
    app->DesignView.PenWidth = 3;
    host.SetEditMode(EditMode::emStartPolyline);
    click(0, 0);
    EXPECT_EQ(app->EditMode, EditMode::emNextPoint);
    ASSERT_EQ(sketch().ShapeCount, 1);
    const F_SHAPE& s = sketch().ShapeList[0];
    EXPECT_EQ(s.Type, SHAPE_POLYLINE);
    EXPECT_EQ(s.Colour, clRed);
    EXPECT_EQ(s.PenWidth, 3);
    // The first click has already placed point 0, so 31 more fill the shape. The last one is (31,
    // 62), which the check at the end uses to show that no later click replaced it.
    for (int i = 1; i < F_SHAPE::MaxPoints; ++i)
        click(i, 2 * i);
    EXPECT_EQ(s.PointCount, 32);
    EXPECT_TRUE(errors.isEmpty());
    // Point 33 is refused with a message, but the drawing goes on, so the user can still finish
    // the shape.
    click(100, 100);
    EXPECT_EQ(errors, QStringList{"You cannot add any more points to this shape (max 32) !"});
    EXPECT_EQ(s.PointCount, 32);
    EXPECT_EQ(app->EditMode, EditMode::emNextPoint);
    click(0, 0, true); // the right button finishes it, keeping the points
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(s.PointCount, 32);
    EXPECT_FLOAT_EQ(s.Points[31].Y, 62.0f);
}

TEST_F(FreehandToolsTest, NewShapesUpToTheListCapacity) {
    // Fills the sketch directly until AddShape gives nullptr, at 128 shapes.
    while (sketch().AddShape()) {
    }
    for (EditMode mode : {EditMode::emStartPolygon, EditMode::emStartRectangle, EditMode::emText}) {
        errors.clear();
        host.SetEditMode(mode);
        click(10, 10);
        EXPECT_EQ(errors, QStringList{"You cannot add any more shapes (max 128) !"}) << int(mode);
        // A refusal leaves the tool armed and does not fall back to Select.
        EXPECT_EQ(app->EditMode, mode);
    }
    // Room for the shape is tested before the dialog opens, so nobody types a text that cannot be
    // stored.
    EXPECT_TRUE(host.asked.isEmpty());
}

TEST_F(FreehandToolsTest, RectanglesTakeTwoCorners) {
    for (EditMode mode : {EditMode::emStartRectangle, EditMode::emStartRectangleFill}) {
        host.SetEditMode(mode);
        click(12, 18);
        click(31, 39);
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
        const F_SHAPE& s = sketch().ShapeList[sketch().ShapeCount - 1];
        EXPECT_EQ(s.Type,
                  mode == EditMode::emStartRectangle ? SHAPE_RECTANGLE : SHAPE_FILLEDRECTANGLE);
        // Just the two opposite corners are stored, each snapped by itself: (12, 18) becomes (10,
        // 20) and (31, 39) becomes (30, 40). The second click also ends the tool.
        ASSERT_EQ(s.PointCount, 2);
        EXPECT_FLOAT_EQ(s.Points[0].X, 10.0f);
        EXPECT_FLOAT_EQ(s.Points[0].Y, 20.0f);
        EXPECT_FLOAT_EQ(s.Points[1].X, 30.0f);
        EXPECT_FLOAT_EQ(s.Points[1].Y, 40.0f);
    }
}

TEST_F(FreehandToolsTest, TextFromTheDialogAndACancelledOne) {
    host.SetEditMode(EditMode::emText);
    host.answerText = "Pit lane";
    // The size is read as a leading number, so the "pt" after 12 is ignored.
    host.answerSize = "12pt";
    click(21, 9);
    EXPECT_EQ(host.asked, QStringList{""});
    ASSERT_EQ(sketch().ShapeCount, 1);
    const F_SHAPE& s = sketch().ShapeList[0];
    EXPECT_EQ(s.Type, SHAPE_TEXT);
    EXPECT_EQ(s.Text, "Pit lane");
    EXPECT_EQ(s.TextSize, 12);
    EXPECT_FLOAT_EQ(s.Points[0].X, 20.0f);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);

    host.SetEditMode(EditMode::emText);
    host.answerOk = false;
    click(50, 50);
    EXPECT_EQ(app->EditMode, EditMode::emText);
    // The shape is added before the dialog asks, and a cancel does not take it out again. Code
    // that walks the list must cope with type 0 and no points.
    ASSERT_EQ(sketch().ShapeCount, 2); // an empty shape stays
    EXPECT_EQ(sketch().ShapeList[1].Type, 0);
    EXPECT_EQ(sketch().ShapeList[1].PointCount, 0);
}

TEST_F(FreehandToolsTest, MeasurementRestartsAtEachClick) {
    host.SetEditMode(EditMode::emStartMeasurement);
    click(10, 10);
    EXPECT_EQ(app->EditMode, EditMode::emMeasurement);
    EXPECT_EQ(host.measureStart, QPoint(10, 10));
    // A second click does not end the measurement but moves its start, so the mode stays and the
    // host gets the new pixel position.
    click(40, 30);
    EXPECT_EQ(app->EditMode, EditMode::emMeasurement);
    EXPECT_TRUE(host.measuring);
    EXPECT_EQ(host.measureStart, QPoint(40, 30));
    click(0, 0, true);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_FALSE(host.measuring);
}

// A shape being drawn that is no longer in the current view's list (an
// undo, a tab change, another part on the part editor) gets no more points:
// the next click returns to the Select mode.
TEST_F(FreehandToolsTest, NoPointsForAShapeThatIsGone) {
    host.SetEditMode(EditMode::emStartPolyline);
    click(0, 0);
    // Empties the list between two clicks, as an undo could. The click after it must notice that
    // the shape is gone and must not write into its old place.
    sketch().Clear();
    click(10, 10);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(sketch().ShapeCount, 0);

    // The part editor: the silkscreen of part A is being drawn when part B
    // becomes the current part.
    L_BRAND* brand = app->Library.AddBrand();
    L_PARTDEF* a = brand->AddPart();
    L_PARTDEF* b = brand->AddPart();
    app->CurrentPanel = &app->DefineView;
    app->DefineView.Zoom = 1.0f;
    app->DefineView.Grid = false;
    app->DefineView.CurrentPart = a;
    host.SetEditMode(EditMode::emStartPolygon);
    // The first click gives the part its silkscreen, if it had none, and puts the polygon's first
    // point there.
    click(5, 5);
    ASSERT_TRUE(a->Silkscreen);
    EXPECT_EQ(a->Silkscreen->ShapeList[0].PointCount, 1);
    app->DefineView.CurrentPart = b;
    click(15, 5);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(a->Silkscreen->ShapeList[0].PointCount, 1);
    // The click after the change of part only ends the tool. It starts no shape on the new part,
    // whose silkscreen may be absent or empty.
    EXPECT_TRUE(!b->Silkscreen || b->Silkscreen->ShapeCount == 0);
}

TEST_F(FreehandToolsTest, GhostToThePointerIsDrawnByExclusiveOrAndLeavesNoTrace) {
    TCanvas canvas(120, 90);
    P_PANEL& v = app->DesignView;
    v.Canvas = &canvas;
    v.SetClientSize(120, 90);
    // The origin sits at half the client size plus the offset, so -60 and -45 for 120 by 90 bring
    // it back to the corner and pixels stay centimetres.
    v.OffsetX = -60; // keep the origin at the top left corner
    v.OffsetY = -45;
    for (EditMode mode : {EditMode::emStartPolyline, EditMode::emStartRectangle}) {
        host.SetEditMode(mode);
        click(20, 20);
        canvas.flush();
        // Taken after the click, so the picture holds whatever the click itself drew and differs
        // later by the ghost alone.
        const QImage before = canvas.image()->copy();
        tools.MouseMove(80, 60);
        // The second move has to remove the ghost to (80, 60) before it draws the one to (100,
        // 30). A ghost left behind would show in the last comparison.
        tools.MouseMove(100, 30);
        canvas.flush();
        EXPECT_NE(*canvas.image(), before) << int(mode);
        // On the line to (100, 30), or on the rectangle's right side.
        const QPoint on = mode == EditMode::emStartPolyline ? QPoint(60, 25) : QPoint(100, 25);
        EXPECT_EQ(canvas.pixel(on.x(), on.y()), clBlack) << int(mode);
        host.SetEditMode(EditMode::emSelect);
        // Changing the mode does not clear the ghost in this test's host; the next move is given
        // the chance to do so before the pictures are compared.
        tools.MouseMove(5, 5);
        canvas.flush();
        EXPECT_EQ(*canvas.image(), before) << int(mode);
    }
}

TEST_F(FreehandToolsTest, EveryShapeEditMarksTheSketchChangedAndLookingDoesNot) {
    // Each step on a sketch holding one polyline, selected where the step
    // needs it; whether the design then counts as changed.
    const struct {
        const char* step;
        std::function<void()> run;
        bool changes;
    } steps[] = {
        {"select", [&] { click(20, 20); }, false},
        {"measure",
         [&] {
             host.SetEditMode(EditMode::emStartMeasurement);
             click(5, 5);
             click(50, 50);
         },
         false},
        {"cancelled text",
         [&] {
             // The cancelled text leaves an empty shape in the list, yet the sketch does not count
             // as changed.
             host.answerOk = false;
             host.SetEditMode(EditMode::emText);
             click(70, 70);
         },
         false},
        {"same colour", [&] { tools.ApplyColour(); }, false},
        {"drag",
         [&] {
             press(false, 20, 20);
             tools.MouseMove(40, 20);
             tools.MouseUp();
         },
         true},
        {"move point",
         [&] {
             host.SetEditMode(EditMode::emStartMovePoint);
             press(false, 40, 20);
             tools.MouseMove(50, 30);
             tools.MouseUp();
         },
         true},
        {"polyline",
         [&] {
             host.SetEditMode(EditMode::emStartPolyline);
             // One click is enough: the new shape with its first point is already a change, before
             // the polyline is finished.
             click(80, 80);
         },
         true},
        {"rectangle",
         [&] {
             host.SetEditMode(EditMode::emStartRectangle);
             click(80, 80);
             click(90, 90);
         },
         true},
        {"text",
         [&] {
             // The answer stays in the host, so the edited text step further down receives "Pits"
             // too. Moving the steps about changes what it gets.
             host.answerText = "Pits";
             host.SetEditMode(EditMode::emText);
             click(70, 70);
         },
         true},
        {"colour",
         [&] {
             app->DesignView.Colour = clRed;
             tools.ApplyColour();
         },
         true},
        {"pen width",
         [&] {
             app->DesignView.PenWidth = 3;
             tools.ApplyPenWidth();
         },
         true},
        {"edited text", [&] { EXPECT_TRUE(tools.EditSelectedText()); }, true},
        {"deleted", [&] { tools.DeleteSelectedShape(); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        sketch().Clear();
        F_SHAPE& line = polyline({{20, 20}, {40, 20}});
        line.Type = s.step == std::string("edited text") ? SHAPE_TEXT : SHAPE_POLYLINE;
        // Colour and pen width are copied from the view in each round, because earlier steps
        // change the view's settings and these last. Without the copy, "same colour" would depend
        // on what ran before it.
        line.Colour = app->DesignView.Colour;
        line.PenWidth = app->DesignView.PenWidth;
        app->DesignView.SelectedShape = &line;
        host.SetEditMode(EditMode::emSelect);
        host.answerOk = true;
        // Cleared last, after the preparations, so that the flag shows the effect of the step
        // alone.
        app->DesignView.SketchChanged = false;
        s.run();
        EXPECT_EQ(app->DesignView.SketchChanged, s.changes);
        // The sketch has its own flag; the track design beside it must stay unchanged whatever is
        // done to the shapes.
        EXPECT_FALSE(app->DesignView.Design.IsChanged());
    }
}

TEST_F(FreehandToolsTest, EditsMarkTheOwnerOfTheShapes) {
    // The room's outline marks the room, a silkscreen the part library.
    app->CurrentPanel = &app->RoomView;
    app->RoomView.Zoom = 1.0f;
    host.SetEditMode(EditMode::emStartPolyline);
    click(10, 10);
    // The same click in the same mode sets a different flag, depending on the current panel. The
    // design view must stay unmarked in both cases, or the wrong document would count as edited.
    EXPECT_TRUE(app->RoomView.Changed);
    EXPECT_FALSE(app->DesignView.IsChanged());

    L_BRAND* brand = app->Library.AddBrand();
    app->DefineView.CurrentPart = brand->AddPart();
    app->DefineView.Zoom = 1.0f;
    app->CurrentPanel = &app->DefineView;
    host.SetEditMode(EditMode::emStartPolyline);
    click(10, 10);
    EXPECT_TRUE(app->DefineView.DefinitionsChanged);
    EXPECT_FALSE(app->DesignView.IsChanged());
}
