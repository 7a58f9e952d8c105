#include "main_form_fixture.h"
#include "window_input.h"

#include "ui/define_page.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace window_input;

namespace {

// Edits of the sketch, the room and the silkscreens are asked about before
// they are lost, as track edits are.
class UnsavedEditsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create());
        showAtDefaultSize();
        answer = false; // every question answered No
    }
    // A two-point polyline drawn on a canvas with the tool's button.
    void drawLine(QWidget* toolButton, QWidget* canvas) {
        click(toolButton);
        click(canvas, QPoint(100, 100));
        click(canvas, QPoint(160, 130));
        click(canvas, QPoint(160, 130), Qt::RightButton);
    }
    QWidget* pageTool(const QString& name) {
        QAction* a = form->findChild<QAction*>(name);
        for (QToolBar* bar : form->findChildren<QToolBar*>())
            if (QWidget* w = bar->widgetForAction(a))
                return w;
        return nullptr;
    }
    QAction* roomItem(const QString& caption) {
        for (QAction* a : form->RoomMenu->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    // Runs a command and returns the question it asked, if any.
    QString asked(QAction* command) {
        const qsizetype before = questions.size();
        command->trigger();
        return questions.size() > before ? questions.last() : QString();
    }
};

} // namespace

TEST_F(UnsavedEditsTest, SketchEditsAreAskedAboutAndOutliveUndo) {
    drawLine(form->FreehandButton, form->TrackCanvas);
    ASSERT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_TRUE(view().IsChanged());
    EXPECT_FALSE(design().IsChanged()); // no track was edited

    app->LastFiles[0] = file("design.tr3");
    form->UpdateRecentFilesMenu();
    const struct {
        QAction* command;
        const char* question;
    } commands[] = {
        {form->ExitMenu, "Design changed - Are you sure you want to quit?"},
        {form->NewMenu, "Design changed - Are you sure you want to start a new design?"},
        {form->OpenMenu, "Design changed - Are you sure you want to open a new design?"},
        {form->LastFileMenus[0], "Design changed - Are you sure you want to open a new design?"},
    };
    for (const auto& c : commands)
        EXPECT_EQ(asked(c.command), c.question) << c.question;
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(view().Sketch.ShapeCount, 1);

    // Undo takes back a track edit but not the sketch, nor its flag.
    click(form->TrackDock->widgetForAction(form->RaiseTrackButton));
    ASSERT_TRUE(design().IsChanged());
    form->UndoMenu->trigger();
    EXPECT_FALSE(design().IsChanged());
    EXPECT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_TRUE(view().IsChanged());

    // Saved, nothing is asked any more.
    chosenFile = file("sketch.tr3");
    form->SaveMenu->trigger();
    EXPECT_FALSE(view().IsChanged());
    EXPECT_EQ(asked(form->OpenMenu), "");
}

TEST_F(UnsavedEditsTest, RoomEditsAreAskedAbout) {
    showPage(form->MainTab, 2);
    drawLine(pageTool("RoomFreeInsertPolyline"), form->RoomCanvas);
    ASSERT_EQ(app->RoomView.Outline.ShapeCount, 1);
    EXPECT_FALSE(view().IsChanged());
    EXPECT_EQ(asked(form->ExitMenu), "Room changed - Are you sure you want to quit?");
    EXPECT_EQ(asked(roomItem("&New room wizard")),
              "Room changed - Are you sure you want to start a new room?");
    EXPECT_EQ(asked(roomItem("&Open room...")),
              "Room changed - Are you sure you want to open a room?");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(app->RoomView.Outline.ShapeCount, 1);

    chosenFile = file("walls.rm3");
    roomItem("&Save")->trigger();
    EXPECT_FALSE(app->RoomView.Changed);
    execResult = 0;
    EXPECT_EQ(asked(roomItem("&New room wizard")), "");

    // A room made by the wizard is not saved yet either.
    execResult = 1;
    roomItem("&New room wizard")->trigger();
    EXPECT_TRUE(app->RoomView.Changed);
}

TEST_F(UnsavedEditsTest, SilkscreenEditsChangeTheDefinitions) {
    showPage(form->MainTab, 3);
    ASSERT_FALSE(app->DefineView.DefinitionsChanged);
    drawLine(pageTool("DefineFreeInsertPolyline"), form->DefineCanvas);
    EXPECT_TRUE(app->DefineView.DefinitionsChanged);
    EXPECT_EQ(asked(form->ExitMenu), "Definitions changed - Are you sure you want to quit?");
    EXPECT_TRUE(form->isVisible());
}
