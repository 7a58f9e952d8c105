/*
 * Checks the freehand drawing tools as the main form runs them on the design's sketch and on the
 * room's outline. A test arms an edit mode, sends mouse presses straight to the form's handlers
 * and then reads the resulting shapes. The edit mode and the selected shape are shared state, so
 * the tests also check that undo, a tab change or a closing right click puts the mode back to
 * select.
 */
#include "main_form_fixture.h"

#include "model/edit/edit_controller.h"
#include "model/edit/freehand_tools.h"
#include "ui/ask_pen_width_form.h"
#include "ui/ask_text_form.h"

#include <QAction>
#include <QColorDialog>
#include <QLineEdit>

namespace {

class FreehandPageTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create());
    }
    F_FREEHAND& sketch() { return view().Sketch; }
    QAction* action(const char* name) { return form->findChild<QAction*>(name); }
};

} // namespace

TEST_F(FreehandPageTest, UndoWhileDrawingReturnsToSelect) {
    for (EditMode mode : {EditMode::emStartPolyline, EditMode::emStartRectangle}) {
        form->SetEditMode(mode);
        form->FreehandMouseDown(Qt::LeftButton, 100, 100);
        // The first press must already have moved on from the start mode, otherwise the undo below
        // would not be interrupting a drawing.
        ASSERT_NE(app->EditMode, mode);
        form->UndoButtonClick();
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
        EXPECT_EQ(view().SelectedShape, nullptr);
        // Read after the undo, which leaves the shape in the list. The count is compared again
        // after the next press to show that the drawing is not continued.
        const int points = sketch().ShapeList[sketch().ShapeCount - 1].PointCount;
        form->FreehandMouseDown(Qt::LeftButton, 150, 150); // selects, adds nothing
        EXPECT_EQ(sketch().ShapeList[sketch().ShapeCount - 1].PointCount, points);
    }
}

TEST_F(FreehandPageTest, TabChangeWhileDrawingReturnsToSelect) {
    form->SetEditMode(EditMode::emStartPolygon);
    form->FreehandMouseDown(Qt::LeftButton, 100, 100);
    form->MainTab->setCurrentIndex(2);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    form->FreehandMouseDown(Qt::LeftButton, 120, 120);
    // The press on the other page must not carry the half-drawn polygon over into the room's
    // outline.
    EXPECT_EQ(app->RoomView.Outline.ShapeCount, 0);
    form->MainTab->setCurrentIndex(0);
    form->FreehandMouseDown(Qt::LeftButton, 140, 140);
    // Still the single point from the first press: coming back to the design page does not resume
    // the polygon either.
    EXPECT_EQ(sketch().ShapeList[0].PointCount, 1);
}

TEST_F(FreehandPageTest, TextThroughTheDialogAndItsEditButton) {
    // Set before the tool is used, because the callback fills in the dialog while the calls below
    // are still running.
    onExec = [](QDialog& d) {
        auto* form = qobject_cast<TAskTextForm*>(&d);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Text->text(), "");
        form->Text->setText("Start");
        form->Size->setText("14");
    };
    form->FreeInsertTextButtonClick();
    form->FreehandMouseDown(Qt::LeftButton, 200, 120);
    ASSERT_EQ(sketch().ShapeCount, 1);
    EXPECT_EQ(sketch().ShapeList[0].Text, "Start");
    EXPECT_EQ(sketch().ShapeList[0].TextSize, 14);

    QAction* editText = action("DesignFreeEditTextButton");
    QAction* deleteShape = action("DeleteFreehandShapeMenu");
    EXPECT_FALSE(editText->isEnabled());
    view().SelectedShape = &sketch().ShapeList[0];
    // The selection was set directly on the view, so the actions' enabled state has to be
    // refreshed by hand.
    form->UpdateToolButtons();
    EXPECT_TRUE(editText->isEnabled());
    EXPECT_TRUE(deleteShape->isEnabled());
    onExec = [](QDialog& d) {
        auto& form = static_cast<TAskTextForm&>(d);
        EXPECT_EQ(form.Text->text(), "Start");
        EXPECT_EQ(form.Size->text(), "14");
        form.Text->setText("Finish");
    };
    form->FreeEditTextButtonClick();
    EXPECT_EQ(sketch().ShapeList[0].Text, "Finish");
    // Set by hand so that the deletion has a preview flag to clear. Without this line the later
    // check would pass even if nothing reset it.
    form->Edit->State.PreviewShown = true;
    deleteShape->trigger();
    EXPECT_EQ(sketch().ShapeCount, 0);
    EXPECT_FALSE(form->Edit->State.PreviewShown);
    EXPECT_FALSE(deleteShape->isEnabled());
}

TEST_F(FreehandPageTest, ColourAndPenWidthGoToTheSelectedShape) {
    F_SHAPE* shape = sketch().AddShape();
    view().SelectedShape = shape;
    execResult = 0; // the colour dialog cancelled: the shape still takes the view's colour
    view().Colour = clBlue;
    form->FreeColorPickerButtonClick();
    EXPECT_EQ(shape->Colour, clBlue);
    execResult = 1;
    // One callback serves both dialogs: the cast tells the colour dialog from the pen width one.
    // Of "3x" the leading number is used, giving a width of 3.
    onExec = [](QDialog& d) {
        if (auto* colours = qobject_cast<QColorDialog*>(&d))
            colours->setCurrentColor(QColor(255, 0, 0));
        else
            static_cast<TAskPenWidthForm&>(d).PenWidth->setText("3x");
    };
    form->FreeColorPickerButtonClick();
    EXPECT_EQ(shape->Colour, clRed);
    EXPECT_EQ(view().Colour, clRed);
    form->FreePenWidthButtonClick();
    EXPECT_EQ(view().PenWidth, 3);
    EXPECT_EQ(shape->PenWidth, 3);
}

TEST_F(FreehandPageTest, DeleteShapeDoesNothingOnTheInfoPage) {
    // A shape is selected, so a missing selection cannot be the reason that nothing is deleted;
    // only the page differs.
    view().SelectedShape = sketch().AddShape();
    form->MainTab->setCurrentIndex(1);
    form->FreeDeleteShapeButtonClick();
    EXPECT_EQ(sketch().ShapeCount, 1);
}

TEST_F(FreehandPageTest, RoomCanvasRunsTheFreehandToolsFirst) {
    form->MainTab->setCurrentIndex(2);
    C_ROOM& room = app->RoomView;
    // With the grid off, the point should stay exactly where it was pressed, which the comparison
    // with 83 / Zoom needs.
    room.Grid = false;
    form->SetEditMode(EditMode::emStartPolygon);
    form->RoomCanvasMouseDown(Qt::LeftButton, room.CentreX, room.CentreY);
    form->RoomCanvasMouseUp();
    // The room's centre is the origin, so 83 pixels to its right become X = 83 / Zoom; at a zoom
    // of 2 that would be 41.5.
    form->RoomCanvasMouseDown(Qt::LeftButton, room.CentreX + 83, room.CentreY);
    // The right button ends the polygon without adding a point, so its position does not matter
    // and the count stays at 2.
    form->RoomCanvasMouseDown(Qt::RightButton, 0, 0);
    ASSERT_EQ(room.Outline.ShapeCount, 1);
    EXPECT_EQ(room.Outline.ShapeList[0].Type, SHAPE_POLYGON);
    EXPECT_EQ(room.Outline.ShapeList[0].PointCount, 2);
    EXPECT_NEAR(room.Outline.ShapeList[0].Points[1].X, 83 / room.Zoom, 1e-4);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}
