/*
 * Tests the room page from the new room wizard through saving, opening, zooming and panning. Most
 * tests make a room with newRoom(), which fills in the wizard from the onExec hook, or write a
 * room file by hand, and then use the form's commands and look at app->RoomView. A recurring rule
 * is that a file read only in part opens as untitled.rm3, so that Save cannot overwrite it. A file
 * that cannot be opened at all leaves the present room and its name alone.
 */
#include "main_form_fixture.h"

#include "common/testing/fifo_file.h"

#include "model/app/window_texts.h"
#include "ui/new_room_wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <unistd.h>
#include <vector>

namespace {

// The leading space matters: this sentence is joined to the end of other messages.
const QString kUntitled =
    " The room opens as untitled.rm3: Save asks for a name, so the file stays as it is.";

class RoomPageTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create());
        form->MainTab->setCurrentIndex(2);
    }
    C_ROOM& room() { return app->RoomView; }

    // Runs the wizard as a person would fill it in.
    void newRoom(QRadioButton* TNewRoomWizard::*shape, QStringList sides, bool invert) {
        // Captured by value, because the hook stays in onExec after this function has returned.
        onExec = [=](QDialog& d) {
            // The cast holds only for the wizard, so a test that runs another dialog has to
            // replace onExec first.
            auto& w = static_cast<TNewRoomWizard&>(d);
            (w.*shape)->click();
            QLineEdit* edits[] = {w.qA, w.qB, w.qC, w.qD, w.qE, w.qF};
            // Sides that are not given are emptied, so no number from an earlier run stays behind.
            for (int i = 0; i < 6; ++i)
                edits[i]->setText(i < sides.size() ? sides[i] : QString());
            w.InvertToggle->setChecked(invert);
        };
        form->NewRoomMenuClick();
    }
    // A file that cannot be read gives an empty array, so a caller comparing two results should
    // first check that one of them is not empty.
    QByteArray contents(const QString& name) {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace

TEST_F(RoomPageTest, WizardFollowsTheTemplateAndTheUnits) {
    TNewRoomWizard& w = *form->NewRoomWizard;
    // Each template enables just the sides it needs: T goes up to F, L stops at D, and None takes
    // none. The toggle changes its caption with the template too.
    w.TButton->click();
    EXPECT_TRUE(w.qF->isEnabled());
    EXPECT_EQ(w.InvertToggle->text(), "Flip");
    EXPECT_FALSE(w.InvertToggle->isHidden());
    w.LButton->click();
    EXPECT_FALSE(w.qE->isEnabled());
    EXPECT_TRUE(w.qD->isEnabled());
    EXPECT_EQ(w.InvertToggle->text(), "Mirror");
    EXPECT_FALSE(w.Room2Image->isHidden());
    EXPECT_TRUE(w.Room1Image->isHidden());
    w.NoneButton->click();
    EXPECT_FALSE(w.qA->isEnabled());
    EXPECT_TRUE(w.FilledToggle->isHidden());
    // The argument chooses the unit shown beside the fields: false gives feet and true gives
    // metres.
    w.FormShow(false);
    EXPECT_EQ(w.FLabel->text(), "'");
    w.FormShow(true);
    EXPECT_EQ(w.ALabel->text(), "m");
}

TEST_F(RoomPageTest, NewRoomFromTheWizardReplacesTheOutline) {
    // An extra shape from before, so that a count of 1 below shows the outline was replaced and
    // not added to.
    room().Outline.AddShape();
    room().RoomFileName = file("old.rm3");
    newRoom(&TNewRoomWizard::LButton, {"4", "3", "1.2", "1m"}, true);
    EXPECT_EQ(room().RoomFileName, "untitled.rm3");
    ASSERT_EQ(room().Outline.ShapeCount, 1);
    const F_SHAPE& s = room().Outline.ShapeList[0];
    EXPECT_EQ(s.Type, SHAPE_POLYGON);
    // The numbers fit an outline in centimetres around the origin. A width of 4 m runs from -200
    // to 200, and a leg of 120 on the right starts at 200 - 120 = 80. A height of 3 m starts at
    // -150, and 100 further on is -50.
    EXPECT_EQ(s.Points[2].X, 80.0f);        // the leg on the right, 1.2 m read exactly
    EXPECT_FLOAT_EQ(s.Points[3].Y, -50.0f); // "1m" reads 1

    // A wizard closed without OK leaves the room as it was.
    execResult = 0;
    newRoom(&TNewRoomWizard::NoneButton, {}, false);
    EXPECT_EQ(room().Outline.ShapeCount, 1);
    execResult = 1;
    newRoom(&TNewRoomWizard::NoneButton, {}, false);
    EXPECT_EQ(room().Outline.ShapeCount, 0);
}

TEST_F(RoomPageTest, SavedRoomReadsBackTheSame) {
    newRoom(&TNewRoomWizard::TButton, {"5", "4", "1.5", "2", "1", "0.5"}, true);
    // A pan offset other than 0, to show that it travels with the file.
    room().OffsetX = 12;
    chosenFile.clear();
    form->SaveRoomMenuClick(); // unnamed: the dialog, cancelled
    EXPECT_EQ(dialogTitles, QStringList{"Save Room Template"});
    EXPECT_EQ(room().RoomFileName, "untitled.rm3");

    chosenFile = file("rooms/t.rm3");
    // The folder must exist before the save, which is not expected to create it.
    QDir().mkpath(file("rooms"));
    form->SaveRoomMenuClick();
    const QByteArray saved = contents(chosenFile);
    // Without this check the comparison at the end could pass on two empty results.
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(app->LastUsedPath, file("rooms/"));
    // A copy and not a reference, because the next wizard run clears the outline.
    const F_SHAPE before = room().Outline.ShapeList[0];

    newRoom(&TNewRoomWizard::NoneButton, {}, false);
    // Clears the last trace of the old room, so that what is found afterwards can only come from
    // the file.
    room().OffsetX = 0;
    form->OpenRoomMenuClick();
    EXPECT_EQ(dialogTitles.last(), "Open Room Template");
    EXPECT_EQ(room().RoomFileName, chosenFile);
    EXPECT_FLOAT_EQ(room().OffsetX, 12.0f);
    ASSERT_EQ(room().Outline.ShapeCount, 1);
    const F_SHAPE& after = room().Outline.ShapeList[0];
    EXPECT_EQ(after.Type, before.Type);
    EXPECT_EQ(after.Colour, clGreen);
    ASSERT_EQ(after.PointCount, before.PointCount);
    for (int i = 0; i < after.PointCount; ++i) {
        EXPECT_FLOAT_EQ(after.Points[i].X, before.Points[i].X);
        EXPECT_FLOAT_EQ(after.Points[i].Y, before.Points[i].Y);
    }
    // A named room saves without asking, the same bytes.
    dialogTitles.clear();
    // The name was set by opening the file, so this save goes straight to it.
    form->SaveRoomMenuClick();
    EXPECT_TRUE(dialogTitles.isEmpty());
    EXPECT_EQ(contents(chosenFile), saved);
}

TEST_F(RoomPageTest, RoomThatCannotBeSavedShowsAnError) {
    newRoom(&TNewRoomWizard::RectangleButton, {"4", "3"}, false);
    // A regular file stands where a folder is needed, so creating the file fails whatever rights
    // the user has.
    chosenFile = file("Plandor.df3") + "/room.rm3"; // a folder that is a file
    form->SaveAsRoomMenuClick();
    EXPECT_EQ(errors, QStringList{"Cannot create file " + chosenFile + ": Not a directory !"});
}

TEST_F(RoomPageTest, RoomWithAPenWidthBeyondTheDialogsOpensWithAMessage) {
    chosenFile = file("wide.rm3");
    {
        // The block closes the file, and so writes out its buffer, before the form reads it.
        QFile f(chosenFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Offsets, a drawing of one polyline whose pen is as wide as an int holds.
        f.write("0\n0\n1\n1\n2\n0\n2147483647\n2\n-300\n0\n300\n0\n");
    }
    form->findChild<QAction*>("RoomOpenButton")->trigger();
    EXPECT_EQ(errors, QStringList{"Pen width out of range (-999 to 9999) in file " + chosenFile +
                                  ": 1 shape(s) set to the nearest width!" + kUntitled});
    ASSERT_EQ(room().Outline.ShapeCount, 1);
    // 2147483647 is brought down to the upper limit of 9999 and the shape itself is kept.
    EXPECT_EQ(room().Outline.ShapeList[0].PenWidth, 9999);
    // Drawn as the widest pen the dialog gives: it covers the canvas.
    const TCanvas& canvas = form->RoomCanvas->Canvas;
    EXPECT_EQ(canvas.pixel(canvas.width() / 2, 5), clBlack);
}

// A room file with a junk pan offset and random bytes after it opens with
// messages; the view keeps a sane offset, so the grid and the pointer's
// position stay readable.
TEST_F(RoomPageTest, RoomWithAJunkOffsetOpensWithAMessageAndASaneView) {
    chosenFile = file("junk.rm3");
    {
        QFile f(chosenFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1e999 is beyond the range of a float, while -3e38 still fits into one but is useless as
        // a position. Neither may reach the view.
        f.write("1e999\r\n-3e38\r\n\x93\x01\xfe junk\xff\r\n\x7f\x80\r\n");
    }
    form->findChild<QAction*>("RoomOpenButton")->trigger();
    // The third line, no number, reads as an outline flag of 0.
    EXPECT_EQ(errors,
              QStringList{"Room file " + chosenFile + " is damaged at line 4! \"?" +
                          QString(QChar(0x20ac)) +
                          "\" follows its last value. Only what it holds whole before "
                          "that line is kept. Pan offset out of range in file " +
                          chosenFile + " (\"1e999\"): the view stays where it was!" + kUntitled});
    // Both offsets stay as they were, even though the message quotes only the first.
    EXPECT_EQ(room().OffsetX, 0.0f);
    EXPECT_EQ(room().OffsetY, 0.0f);
    EXPECT_EQ(room().Outline.ShapeCount, 0);
    QCoreApplication::processEvents();
    const QPoint local(40, 60);
    // The event is sent to the window, so the point on the canvas is first mapped to window
    // coordinates.
    QTest::mouseMove(form->windowHandle(), form->RoomCanvas->mapTo(form.get(), local));
    EXPECT_EQ(form->StatusPanels[1]->text(),
              CursorPositionText(room().WorldX(local.x()), room().WorldY(local.y()), true));
    // The grid's red cross marks the origin in the middle of the canvas.
    const TCanvas& canvas = form->RoomCanvas->Canvas;
    const QPoint cross = room().OriginCross();
    // Makes sure the pixel read next lies on the canvas; a wild offset would move the cross far
    // outside.
    ASSERT_TRUE(QRect(0, 0, canvas.width(), canvas.height()).contains(cross));
    EXPECT_EQ(canvas.pixel(cross.x(), cross.y()), clRed);
}

TEST_F(RoomPageTest, ZoomAndPan) {
    form->RoomZoomBar->setValue(48);
    // The bar position becomes a zoom by a linear rule: 48 * 0.075 + 0.2 = 3.8.
    EXPECT_FLOAT_EQ(room().Zoom, 48 * 0.075f + 0.2f);
    // The mover button only arms panning. The left button starts it, its release goes back to the
    // armed state for another drag, and the right button ends it.
    form->RoomMoverButttonClick();
    EXPECT_EQ(app->EditMode, EditMode::emMoveStart);
    form->RoomCanvasMouseDown(Qt::LeftButton, 100, 100);
    EXPECT_EQ(app->EditMode, EditMode::emMove);
    form->RoomCanvasMouseMove(130, 90);
    // The offset follows the pointer in pixels, independent of the zoom of 3.8: from (100, 100) to
    // (130, 90) is 30 and -10.
    EXPECT_FLOAT_EQ(room().OffsetX, 30);
    EXPECT_FLOAT_EQ(room().OffsetY, -10);
    form->RoomCanvasMouseUp();
    EXPECT_EQ(app->EditMode, EditMode::emMoveStart);
    form->RoomCanvasMouseDown(Qt::RightButton, 0, 0);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}

// A room file that cannot be opened says why; the room on the page stays as
// it was, with its name.
TEST_F(RoomPageTest, ARoomThatCannotBeOpenedSaysWhyAndLeavesTheRoom) {
    newRoom(&TNewRoomWizard::RectangleButton, {"4", "3"}, false);
    // The name is set directly and nothing is saved, so the room still counts as changed. The loop
    // below checks that failed attempts to open a file keep it so.
    room().RoomFileName = file("mine.rm3");
    QDir().mkdir(file("folder.rm3"));
    // A named pipe can be opened like a file, but it is refused for what it is.
    const FifoFile pipe(file("pipe.rm3"), "0\r\n0\r\n0\r\n");
    ASSERT_TRUE(pipe.made());
    struct Case {
        QString file;
        QString reason;
    };
    std::vector<Case> cases = {{file("folder.rm3"), "Is a directory"},
                               {pipe.path(), "Not a regular file"}};
    if (geteuid() != 0) { // root reads every file
        QFile secret(file("secret.rm3"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("0\r\n0\r\n0\r\n");
        secret.close();
        // Leaves the owner the right to write but not to read, so opening it for reading fails.
        ASSERT_TRUE(secret.setPermissions(QFileDevice::WriteOwner));
        cases.push_back({secret.fileName(), "Permission denied"});
    }
    QAction* open = form->findChild<QAction*>("RoomOpenButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Each case is checked on its own, without the message of the one before it.
        errors.clear();
        chosenFile = c.file;
        open->trigger();
        EXPECT_EQ(errors, QStringList{"Cannot open file " + c.file + " ! " + c.reason});
        EXPECT_EQ(room().RoomFileName, file("mine.rm3"));
        ASSERT_EQ(room().Outline.ShapeCount, 1);
        EXPECT_TRUE(room().Changed);
    }
}

// A damaged room opens untitled: Room > Save asks for a name, and the file
// keeps its bytes.
TEST_F(RoomPageTest, ADamagedRoomIsNotSavedOverItsFile) {
    chosenFile = file("damaged.rm3");
    // Two good shapes announced as -5.
    const QByteArray damaged = "0\r\n0\r\n1\r\n-5\r\n2\r\n0\r\n1\r\n2\r\n0\r\n0\r\n100\r\n0\r\n";
    {
        QFile f(chosenFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    form->findChild<QAction*>("RoomOpenButton")->trigger();
    EXPECT_EQ(errors, QStringList{"Room file " + chosenFile +
                                  " is damaged at line 4! \"-5\" is not a count from 0 to 128. "
                                  "Only what it holds whole before that line is kept." +
                                  kUntitled});
    EXPECT_EQ(room().Outline.ShapeCount, 0);
    chosenFile.clear(); // the save dialog is cancelled
    // The room is untitled now, so Save has to ask. The cancelled dialog then ends the command
    // before anything is written.
    form->findChild<QAction*>("RoomSaveButton")->trigger();
    EXPECT_EQ(dialogTitles.last(), "Save Room Template");
    EXPECT_EQ(contents(file("damaged.rm3")), damaged);
}
