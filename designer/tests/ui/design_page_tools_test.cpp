#include "main_form_fixture.h"
#include "window_input.h"

#include "model/app/window_texts.h"
#include "model/edit/edit_controller.h"
#include "model/edit/edit_mode.h"
#include "ui/define_page.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

using namespace window_input;

namespace {

// The design page's tools, its keys and its status bar, used as a person
// would: clicks and keys to the shown window.
class DesignPageToolsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create());
        showAtDefaultSize();
        // One track of three sections, the middle one selected.
        T_TRACK* track = view().SelectedTrack;
        ASSERT_NE(track, nullptr);
        for (int i = 0; i < 3; ++i)
            track->InsertAfter(nullptr)->Part = app->Library.FindPart("TST", "S30");
        view().SelectFirst = view().SelectLast = 1;
        view().PushUndo();
        form->UpdateToolButtons();
        App().RedrawActivePanel();
    }
    A_APPL& App() { return *app; }
    QWidget* tool(QAction* a) { return form->TrackDock->widgetForAction(a); }
    QString status(int panel) { return form->StatusPanels[panel]->text(); }
    // The design as the tools could change it.
    struct Snapshot {
        int tracks;
        int sections;
        int heights;
        int statuses;
        bool overwrite;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() {
        Snapshot s{design().TrackCount(), design().SectionCount(), 0, 0,
                   form->OverwriteToggle->isChecked()};
        for (const T_TRACK& t : design().Tracks)
            for (int i = 0; t.InUse && i < t.SectionCount; ++i) {
                s.heights += t.Sections[i].Height;
                s.statuses += t.Sections[i].Status;
            }
        return s;
    }
};

// The modes only the design's tools arm.
bool isTrackMode(EditMode mode) {
    return mode == EditMode::emInsertTrack || mode == EditMode::emRotateStart ||
           mode == EditMode::emCopyTrack || mode == EditMode::emSplitTrack ||
           mode == EditMode::emJoinTrackStart;
}

} // namespace

TEST_F(DesignPageToolsTest, TrackToolsDoNothingFromTheOtherPages) {
    // Where the tools stand on the Design page.
    QList<QPoint> points;
    for (QAction* a : {form->DeleteTrackButton, form->DeleteSectionButton, form->InsertTrackButton,
                       form->RotateTrackButton, form->MirrorButton, form->RaiseTrackButton,
                       form->JoinTrackButton, form->MoverButtton})
        points << at(tool(a));
    for (QWidget* w : std::initializer_list<QWidget*>{form->OverwriteToggle, form->InnerBorder,
                                                      form->OuterBorder, form->FreehandButton})
        points << at(w);
    const Snapshot before = snapshot();
    execResult = 0; // a dialog opened by a page's own tool there is cancelled
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        showPage(form->MainTab, page);
        ASSERT_EQ(form->MainTab->currentIndex(), page);
        EXPECT_FALSE(form->TrackDock->isVisible());
        EXPECT_FALSE(form->BorderDock->isVisible());
        for (const QPoint& p : points) {
            // Whatever the page's own controls there do, no track mode is
            // armed and the design stays as it was.
            click(form->windowHandle(), p);
            EXPECT_FALSE(isTrackMode(app->EditMode)) << int(app->EditMode);
        }
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(view().SelectedTrack, &design().Tracks[0]);
        showPage(form->MainTab, 0);
        EXPECT_TRUE(form->TrackDock->isVisible());
    }
    // Back on the Design page the same places are the tools again.
    click(tool(form->DeleteSectionButton));
    EXPECT_EQ(design().SectionCount(), 2);
    click(tool(form->InsertTrackButton));
    EXPECT_EQ(app->EditMode, EditMode::emInsertTrack);
}

TEST_F(DesignPageToolsTest, TrackKeysActOnlyOnTheDesignPage) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TDefinePage* define = form->DefinePage;
    showPage(form->MainTab, 3);
    // In the parts grid (not editing a cell) and inside a field.
    QTableWidget* grid = define->DPartsGrid;
    click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    ASSERT_TRUE(grid->hasFocus());
    const Snapshot before = snapshot();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
    } designKeys[] = {{Qt::Key_Delete, Qt::NoModifier},
                      {Qt::Key_X, Qt::ControlModifier},
                      {Qt::Key_T, Qt::ControlModifier},
                      {Qt::Key_O, Qt::ControlModifier},
                      {Qt::Key_Z, Qt::ControlModifier}};
    for (const auto& k : designKeys)
        key(form.get(), k.key, k.keys);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_NE(app->EditMode, EditMode::emInsertTrack);

    click(define->DBrandDescription);
    const QString description = define->DBrandDescription->text();
    key(form.get(), Qt::Key_Home);
    key(form.get(), Qt::Key_Delete);
    EXPECT_EQ(define->DBrandDescription->text(), description.mid(1));
    EXPECT_TRUE(snapshot() == before);

    // On the Design page Del deletes the selected section.
    showPage(form->MainTab, 0);
    key(form.get(), Qt::Key_Delete);
    EXPECT_EQ(design().SectionCount(), 2);
    key(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(app->EditMode, EditMode::emInsertTrack);
}

TEST_F(DesignPageToolsTest, StatusBarShowsTheMeasurementAtOnce) {
    click(tool(form->findChild<QAction*>("FreeMeasureDistanceButton")));
    EXPECT_EQ(status(0), "Start Measurement");
    const QPoint p(200, 150);
    click(form->TrackCanvas, p);
    EXPECT_EQ(status(0), "Measurement");
    EXPECT_EQ(status(1), CursorPositionText(0, 0, app->Metric));
    EXPECT_EQ(status(2), MeasuredDistanceText(0, 0, app->Metric));
    // Ending the measurement shows the position again, without the distance.
    click(form->TrackCanvas, p, Qt::RightButton);
    EXPECT_EQ(status(0), "Select");
    EXPECT_EQ(status(1),
              CursorPositionText(view().WorldX(p.x()), view().WorldY(p.y()), app->Metric));
    EXPECT_EQ(status(2), "");
    // The pointer is not over the room's canvas: no position of the design there.
    showPage(form->MainTab, 2);
    EXPECT_EQ(status(1), "");
}

TEST_F(DesignPageToolsTest, FreehandToolsAndPrintHaveTheirOwnDrawnIcons) {
    const char* const tools[] = {"FreeInsertPolyline",        "FreeInsertPolygonButton",
                                 "FreeInsertRectangleButton", "FreeInsertRectangleFilledButton",
                                 "FreeInsertTextButton",      "FreeEditTextButton",
                                 "FreeColorPickerButton",     "FreePenWidthButton",
                                 "FreeMovePointButton",       "FreeDeleteShapeButton",
                                 "FreeMeasureDistanceButton"};
    auto picture = [](const QIcon& icon) { return icon.pixmap(24, 24).toImage(); };
    QList<QImage> pictures;
    for (const char* name : tools) {
        SCOPED_TRACE(name);
        const QImage room = picture(form->findChild<QAction*>(QString("Room") + name)->icon());
        ASSERT_FALSE(room.isNull());
        // The same picture on every page.
        EXPECT_EQ(picture(form->findChild<QAction*>(QString("Define") + name)->icon()), room);
        EXPECT_EQ(picture(form->findChild<QAction*>(QString("Design") + name)->icon()), room);
        pictures << room;
    }
    pictures << picture(form->findChild<QAction*>("PrintButton")->icon());
    for (int i = 0; i < pictures.size(); ++i)
        for (int k = i + 1; k < pictures.size(); ++k)
            EXPECT_NE(pictures[i], pictures[k]) << i << " " << k;
    // None is one of the style's stock pictures.
    for (int sp = QStyle::SP_TitleBarMenuButton; sp < int(QStyle::NStandardPixmap); ++sp) {
        const QIcon stock = form->style()->standardIcon(QStyle::StandardPixmap(sp));
        if (stock.isNull())
            continue;
        const QImage image = picture(stock);
        for (const QImage& own : pictures)
            EXPECT_NE(own, image) << sp;
    }
}
