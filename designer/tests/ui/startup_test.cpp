/*
 * Starts the whole program under many conditions and checks what the window shows, which messages
 * appear and what is on disk afterwards. The first half covers settings, the library, the stock
 * table and the command line; the second covers canvas, status bar, tabs, dialogs, cursors, wheel
 * and units. Tests prepare their files and settings before create(), because they are read only
 * during the start. Destroying the form or calling FormDestroy() writes the settings, so checks of
 * the stored values come after that. Two themes return: unusable input falls back to defaults, and
 * a damaged file is reported and keeps its bytes.
 */
#include "main_form_fixture.h"

#include <QAction>
#include <QTabWidget>

#include "model/app/window_texts.h"
#include "model/edit/edit_controller.h"
#include "ui/about_box.h"
#include "ui/cursors.h"
#include "ui/new_design_wizard.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>

TEST_F(MainFormTest, FirstStartUsesDefaultsAndWritesEverySetting) {
    ASSERT_FALSE(QFileInfo::exists(settingsFile()));
    ASSERT_TRUE(create());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(app->Metric);
    EXPECT_TRUE(app->WizardStartup);
    EXPECT_TRUE(view().Ruler);
    EXPECT_TRUE(view().Grid);
    // The zoom at bar position 25: 25 * 0.075 + 0.2.
    EXPECT_FLOAT_EQ(view().Zoom, 2.075f);
    EXPECT_EQ(design().ActiveBrand, &app->Library.Brands[0]);
    EXPECT_EQ(design().TrackCount(), 1);
    EXPECT_EQ(view().SelectedTrack, &design().Tracks[0]);
    // The first track is set up by the start itself and must not count as a change by the user.
    EXPECT_FALSE(design().IsChanged());
    EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - TST");
    EXPECT_FALSE(form->UndoMenu->isEnabled());
    EXPECT_FALSE(form->LastFileLineMenu->isVisible());
    EXPECT_TRUE(form->StartsWithWizard());
    form.reset(); // the window is destroyed: settings are written
    EXPECT_EQ(setting("FreshInstall"), "0");
    for (const char* key :
         {"PrintMono",    "Metric",      "Brand",       "Room",          "WindowState",
          "Ruler",        "Filled",      "ShowPoints",  "ShowPartCodes", "OutOfStock",
          "LastUsedPath", "LastFile1",   "LastFile4",   "DesignZoom",    "WizardStartup",
          "DesignGrid",   "DesignXGrid", "DesignYGrid", "RoomGrid",      "RoomXGrid",
          "RoomYGrid",    "DefineGrid",  "DefineXGrid", "DefineYGrid"}) {
        QSettings s(settingsFile(), QSettings::IniFormat);
        // Only the presence of the key is checked, since a value such as an unused last file may
        // well be empty.
        EXPECT_TRUE(s.contains(QString("Plandor 2000/") + key)) << key;
    }
    EXPECT_EQ(setting("Brand"), "TST");
    EXPECT_EQ(setting("Metric"), "1");
    EXPECT_EQ(setting("DefineXGrid"), "1");
}

TEST_F(MainFormTest, LaterStartReadsTheSettings) {
    // Mixes good values with spacings of 0, -4 and nan, which have to be turned down one by one
    // without spoiling the others.
    writeSettings({"FreshInstall=0", "Metric=0", "DesignGrid=1", "DesignXGrid=2.5", "DesignYGrid=0",
                   "RoomXGrid=-4", "DefineXGrid=nan", "Brand=OTH", "Ruler=0", "WizardStartup=0",
                   "LastFile1=" + file("design.tr3"), "Room=" + file("missing.rm3")});
    ASSERT_TRUE(create());
    EXPECT_FALSE(app->Metric);
    EXPECT_FALSE(app->WizardStartup);
    EXPECT_FALSE(view().Ruler);
    EXPECT_FALSE(form->RulerMenu->isChecked());
    EXPECT_FALSE(form->MetricMenu->isChecked());
    // A spacing is stored and held as the same plain number, also with Metric off.
    EXPECT_FLOAT_EQ(view().GridX, 2.5f);
    // Spacings that cannot be used keep their defaults.
    EXPECT_FLOAT_EQ(view().GridY, 10.0f);
    EXPECT_FLOAT_EQ(app->RoomView.GridX, 10.0f);
    EXPECT_FLOAT_EQ(app->DefineView.GridX, 1.0f);
    EXPECT_EQ(design().ActiveBrand->Code, "OTH");
    EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - OTH");
    // With one remembered file only the first entry of the list is shown.
    EXPECT_TRUE(form->LastFileMenus[0]->isVisible());
    EXPECT_EQ(form->LastFileMenus[0]->text(), "&1 " + file("design.tr3"));
    EXPECT_FALSE(form->LastFileMenus[1]->isVisible());
    // The room file does not exist, yet its name is kept and no error is raised.
    EXPECT_EQ(app->RoomView.RoomFileName, file("missing.rm3"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(form->StartsWithWizard());
}

TEST_F(MainFormTest, FreshInstallMarkerKeepsTheDefaults) {
    // The marker outweighs the other lines: Metric and Brand are in the file but are not applied.
    writeSettings({"FreshInstall=1", "Metric=0", "Brand=OTH"});
    ASSERT_TRUE(create());
    EXPECT_TRUE(app->Metric);
    EXPECT_EQ(design().ActiveBrand->Code, "TST");
    form.reset(); // the window is destroyed: settings are written
    EXPECT_EQ(setting("FreshInstall"), "0");
}

TEST_F(MainFormTest, ToolbarPositionsAndWindowStateAreKept) {
    ASSERT_TRUE(create());
    // Moves one toolbar away from its default side, while DesignToolbar stays put and shows below
    // that the others are not dragged along.
    form->addToolBar(Qt::LeftToolBarArea, form->BorderDock);
    form->setWindowState(Qt::WindowMaximized);
    form.reset();
    // The number stored is the value of Qt::WindowMaximized.
    EXPECT_EQ(setting("WindowState"), "2");
    // A second application and window in the same folders, which can know the layout only from the
    // settings file.
    ASSERT_TRUE(create());
    EXPECT_EQ(form->toolBarArea(form->BorderDock), Qt::LeftToolBarArea);
    EXPECT_EQ(form->toolBarArea(form->DesignToolbar), Qt::TopToolBarArea);
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
}

TEST_F(MainFormTest, MissingLibraryStopsTheStart) {
    QFile::remove(file("Plandor.df3"));
    EXPECT_FALSE(create());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Cannot load track definition file '" + programDir.path() +
                             "/Plandor.df3' ! \n\nEXIT PLANDOR!");
    // After a failed start the form is destroyed like any other, but it must not write settings
    // that were never loaded.
    form.reset();
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

// The user's copy of the library is read before the program folder's: when
// it holds no brand, the message names it, not the intact one.
TEST_F(MainFormTest, ALibraryWithoutBrandsIsNamedAsRead) {
    QTemporaryDir data;
    // The variable set by the fixture would lead straight to the program folder, so it has to go
    // for the user's copy to be looked up.
    qunsetenv("PLANDOR_DIR");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString copy = data.path() + "/plandor2000/Plandor.df3";
    QDir().mkpath(QFileInfo(copy).path());
    QFile empty(copy);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(create());
    // Removed before the checks, because a failing ASSERT leaves the function at once and the
    // variable would stay set for later tests.
    qunsetenv("XDG_DATA_HOME");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Cannot load track definition file '" + copy + "' ! \n\nEXIT PLANDOR!");
}

// A library cut short starts with what it holds whole and says so, before
// anything can save it over the file; quitting leaves the file as it is.
TEST_F(MainFormTest, ALibraryCutShortStartsWithItsMessage) {
    const QString library = file("Plandor.df3");
    QFile f(library);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray cut = f.readAll();
    f.close();
    // Searching from C90 skips the header of the first brand. The text "# BRAND DEF" has 11
    // characters, so adding 12 keeps the second header and one character more.
    cut.truncate(cut.indexOf("# BRAND DEF", cut.indexOf("C90")) + 12); // in the second brand
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cut);
    f.close();
    ASSERT_TRUE(create());
    EXPECT_EQ(errors, QStringList{"Library file " + library +
                                  " ends early! The definitions after its end are left out, and "
                                  "saving the definitions or the stock leaves them out of the "
                                  "files too."});
    // The second brand has only its header left and is dropped, while the first one keeps both its
    // parts and their stock.
    ASSERT_EQ(app->Library.BrandCount, 1);
    EXPECT_EQ(app->Library.Brands[0].PartCount, 2);
    EXPECT_EQ(app->Library.FindPart("TST", "C90")->Stock, 1);
    // Leaving out a brand is no edit, so the program has no reason to offer or make a save of the
    // definitions.
    EXPECT_FALSE(app->DefineView.DefinitionsChanged);
    form.reset();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cut);
}

// A library or stock table far larger than any is refused unread: without
// a library the start ends saying why; without the stock it goes on, and
// says what a change of stock will do to the file.
TEST_F(MainFormTest, HugeLibraryFilesAreRefusedSayingWhy) {
    // 3 * 1024 * 1024 * 1024 bytes, which is also more than a 32-bit signed int can hold.
    const QString size = "The file is too large (3221225472 bytes)";
    for (const char* name : {"Stock.df3", "Plandor.df3"}) {
        SCOPED_TRACE(name);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Growing a file this way normally takes no disk space. Where the file system cannot do
        // it, the test is skipped.
        if (!f.resize(3LL * 1024 * 1024 * 1024))
            GTEST_SKIP() << "no sparse files here";
        f.close();
    }
    // The stock first: the library is still whole.
    ASSERT_TRUE(QFile::remove(file("Plandor.df3")));
    ASSERT_TRUE(QFile::copy(fixture("Plandor.df3"), file("Plandor.df3")));
    ASSERT_TRUE(create());
    EXPECT_EQ(errors, QStringList{"Cannot open file " + file("Stock.df3") + " ! " + size +
                                  ". The stock of every part is taken as 0, and the next change "
                                  "of stock saves it so."});
    EXPECT_EQ(app->Library.FindPart("TST", "S30")->Stock, 0);
    // Ends the first run before the second one, since create() replaces the application that the
    // form works on.
    form.reset();

    errors.clear();
    // The huge stock table is still there too, but the start ends at the library and reports
    // nothing else.
    QFile library(file("Plandor.df3"));
    ASSERT_TRUE(library.open(QIODevice::ReadWrite));
    ASSERT_TRUE(library.resize(3LL * 1024 * 1024 * 1024));
    library.close();
    EXPECT_FALSE(create());
    EXPECT_EQ(errors, QStringList{"Cannot load track definition file '" + file("Plandor.df3") +
                                  "' ! \n\nCannot open file " + file("Plandor.df3") + " ! " + size +
                                  "\n\nEXIT PLANDOR!"});
}

TEST_F(MainFormTest, CommandLineDesignIsOpened) {
    ASSERT_TRUE(create(file("design.tr3")));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(design().TrackCount(), 2);
    EXPECT_EQ(form->windowTitle(), "design.tr3 - Plandor 2000 V2.0a - TST");
    // The folder of the opened design is remembered with its closing slash.
    EXPECT_EQ(app->LastUsedPath, programDir.path() + "/");
    EXPECT_FALSE(design().IsChanged());
    EXPECT_FALSE(form->UndoMenu->isEnabled());
    EXPECT_FALSE(form->StartsWithWizard());
}

TEST_F(MainFormTest, CommandLineDesignOfUnknownBrandStartsWithoutTheWizard) {
    // The unreadable design is renamed untitled, yet a design was named.
    ASSERT_TRUE(create(file("unknown_brand.tr3")));
    // This single message is all the user gets: the start goes on with an empty untitled design.
    EXPECT_EQ(errors, QStringList{"Brand ZZ is unknown!"});
    EXPECT_EQ(design().FileName, "untitled.tr3");
    EXPECT_FALSE(form->StartsWithWizard());
}

TEST_F(MainFormTest, QuotedCommandLineIsTakenAsItStands) {
    // The quotes become part of the file name, so the file is not found although it exists without
    // them.
    ASSERT_TRUE(create("\"" + file("design.tr3") + "\""));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
              "Cannot open file \"" + file("design.tr3") + "\" ! No such file or directory");
}

TEST_F(MainFormTest, DesignCanvasShowsRulerAndTracks) {
    ASSERT_TRUE(create(file("design.tr3")));
    TCanvas& canvas = form->TrackCanvas->Canvas;
    app->RedrawActivePanel();
    canvas.flush();
    EXPECT_EQ(canvas.pixel(20, 3), rgbColour(255, 255, 200)); // ruler band
    const int cx = view().CentreX;
    const int cy = view().CentreY;
    // The first straight starts at the origin and runs down 30 cm.
    EXPECT_NE(canvas.pixel(cx + 10, cy + 30), clWhite);
}

TEST_F(MainFormTest, PanelWithoutPaintHandlerShowsThePanelColour) {
    // The panel stands alone here: no create() and no main window.
    TCanvasPanel panel;
    panel.resize(40, 30);
    panel.show();
    panel.Invalidate();
    panel.Canvas.flush();
    EXPECT_EQ(panel.Canvas.pixel(20, 15), fromQColor(panel.palette().color(QPalette::Window)));
}

TEST_F(MainFormTest, StatusBarShowsThePointerAndTheMeasure) {
    ASSERT_TRUE(create());
    const int cx = view().CentreX;
    const int cy = view().CentreY;
    form->ShowCursorPosition(cx, cy);
    // With no pan offset the centre of the canvas is the origin.
    EXPECT_EQ(form->StatusPanels[1]->text(), "( 0.0000, 0.0000) m");
    EXPECT_EQ(form->StatusPanels[2]->text(), "");
    // Puts the editor into the measuring state directly, as if the measurement had begun at the
    // centre.
    form->Edit->State.MeasureActive = true;
    form->Edit->State.MeasureStart = QPoint(cx, cy);
    // 2.075 pixels per cm: 207.5 pixels right is 1 m.
    form->ShowCursorPosition(cx + 415, cy);
    // 415 pixels at 2.075 pixels per cm are 200 cm.
    EXPECT_EQ(form->StatusPanels[1]->text(), "( 2.0000, 0.0000) m");
    EXPECT_EQ(form->StatusPanels[2]->text(), "2.0000 m");
}

TEST_F(MainFormTest, SnapFollowsTheCurrentView) {
    // With Metric off, a spacing of 1 means one inch.
    writeSettings({"FreshInstall=0", "Metric=0", "DesignGrid=1", "DesignXGrid=1", "DesignYGrid=1"});
    ASSERT_TRUE(create());
    float x = 3.9f, y = -3.9f;
    form->SnapToGrid(x, y);
    // Coordinates stay in centimetres while the grid is in inches: 3.9 / 2.54 is about 1.54, which
    // rounds to 2 steps, or 5.08 cm. The negative value is rounded in the same way, away from
    // zero.
    EXPECT_NEAR(x, 5.08f, 1e-5);
    EXPECT_NEAR(y, -5.08f, 1e-5);
}

TEST_F(MainFormTest, TabsSwitchTheCurrentView) {
    ASSERT_TRUE(create());
    // The design page comes last because it is the current one after the start: choosing the page
    // already shown would send no signal and test nothing. The information page has no drawing
    // panel, so null is the right value there.
    struct Case {
        int index, tab;
        P_PANEL* panel;
    } cases[] = {{2, TAB_ROOM, &app->RoomView},
                 {3, TAB_DEFINE, &app->DefineView},
                 {1, TAB_INFO, nullptr},
                 {0, TAB_DESIGN, &app->DesignView}};
    for (const Case& c : cases) {
        form->MainTab->setCurrentIndex(c.index);
        EXPECT_EQ(app->CurrentTab, c.tab);
        EXPECT_EQ(app->CurrentPanel, c.panel);
    }
    // Each view points to the set of shapes it edits: the room to its outline, the design to its
    // sketch.
    EXPECT_EQ(app->RoomView.Shapes, &app->RoomView.Outline);
    EXPECT_EQ(view().Shapes, &view().Sketch);
    EXPECT_EQ(form->MainTab->tabText(1), "Info ");
}

TEST_F(MainFormTest, SmallFormsCarryTheirCaptions) {
    ASSERT_TRUE(create());
    EXPECT_EQ(form->AboutBox->windowTitle(), "About Plandor 2000");
    EXPECT_EQ(form->NewDesignWizard->windowTitle(), "New Design Wizard");
    form->AboutMenuClick();
    EXPECT_EQ(form->ExitMenu->text(), "&Exit");
    // Both are centred on the screen, not on the main window.
    for (QDialog* dialog :
         {static_cast<QDialog*>(form->AboutBox), static_cast<QDialog*>(form->NewDesignWizard)}) {
        // Puts the main window into a corner, so that a dialog centred on it would miss the middle
        // of the screen.
        form->move(0, 0);
        dialog->show();
        const QPoint centre = dialog->screen()->availableGeometry().center();
        // One pixel of tolerance, as the middle of an even size has to be rounded.
        EXPECT_NEAR(dialog->frameGeometry().center().x(), centre.x(), 1);
        EXPECT_NEAR(dialog->frameGeometry().center().y(), centre.y(), 1);
        dialog->hide();
    }
}

TEST_F(MainFormTest, WindowRegistersTheTwoScreenCursors) {
    ASSERT_TRUE(create());
    EXPECT_EQ(ScreenCursor(crMover).shape(), Qt::BitmapCursor);
    EXPECT_EQ(ScreenCursor(crDrag).shape(), Qt::BitmapCursor);
    // Same shape type for both, so the pictures are compared to show that they are two different
    // cursors.
    EXPECT_NE(ScreenCursor(crMover).pixmap().toImage(), ScreenCursor(crDrag).pixmap().toImage());
    // A number without a registered cursor falls back to the arrow.
    EXPECT_EQ(ScreenCursor(-29).shape(), Qt::ArrowCursor);
}

TEST_F(MainFormTest, SettingsThatCannotBeWrittenAreReported) {
    ASSERT_TRUE(create());
    // A folder where the settings file should be: nothing can be written,
    // also for a user who may write anywhere.
    QFile::remove(settingsFile());
    ASSERT_TRUE(QDir().mkpath(settingsFile()));
    // Called directly, so that the message can be checked while the form still exists.
    form->FormDestroy();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Cannot write settings file " + settingsFile() + ": Is a directory !");
}

// A file far larger than any settings file is not read: the defaults run,
// the user is told once, and the file keeps its bytes at the end.
TEST_F(MainFormTest, AHugeSettingsFileIsLeftUnreadAndKept) {
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QFile huge(settingsFile());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Metric=0 differs from the default, so Metric still being true later shows that the file was
    // not read.
    huge.write("[Plandor%202000]\nMetric=0\n");
    // One byte over the limit, the smallest size that is refused.
    const qint64 size = SettingsFile::MaxBytes + 1;
    ASSERT_TRUE(huge.resize(size));
    huge.close();
    ASSERT_TRUE(create());
    EXPECT_EQ(errors, QStringList{QString("%1 is too large (%2 bytes) to be a settings file.\n"
                                          "The default settings are used, and the file is left "
                                          "as it is.")
                                      .arg(settingsFile())
                                      .arg(size)});
    EXPECT_TRUE(app->Metric) << "the default";
    form->FormDestroy();
    // Still the one message from the start: leaving the file alone at the end is not reported
    // again.
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(settingsFile()).size(), size);
}

TEST_F(MainFormTest, ASettingsFileOfJunkIsReplacedAtExitWithoutAnError) {
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QFile junk(settingsFile());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Small enough to be read but without a single key. Such a file is replaced at the end, unlike
    // the oversized one, which is kept.
    junk.write("\x01\x7f no key here\n[unclosed\n");
    junk.close();
    ASSERT_TRUE(create());
    form->FormDestroy();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(setting("FreshInstall"), "0") << "the settings were written";
}

TEST_F(MainFormTest, WheelPansAndZoomsTheDesignView) {
    ASSERT_TRUE(create());
    const QPoint at(50, 50);
    // The step depends on the size of the canvas in the direction of the pan, so height and width
    // give two different values.
    const float down = float(P_PANEL::WheelPanStep(form->TrackCanvas->height()));
    const float across = float(P_PANEL::WheelPanStep(form->TrackCanvas->width()));
    // One notch moves less than a fifth of the height, so most of the picture stays in sight.
    ASSERT_LT(down, 0.2f * form->TrackCanvas->height());
    // Two notches in one event count as two steps, and turning down gives a negative offset.
    wheelOverDesign(at, -240);
    EXPECT_FLOAT_EQ(view().OffsetY, -2 * down);
    // The status bar shows the point now under the pointer.
    EXPECT_EQ(form->StatusPanels[1]->text(),
              CursorPositionText(view().WorldX(50), view().WorldY(50), app->Metric));
    // Shift turns the ordinary wheel into a sideways pan. The sideways wheel below takes the same
    // step back, which brings the offset to 0.
    wheelOverDesign(at, 120, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(view().OffsetX, across);
    wheelOverDesign(at, -120, Qt::NoModifier, true); // a sideways wheel
    EXPECT_FLOAT_EQ(view().OffsetX, 0);
    // A part of a notch (a touchpad) pans its part.
    wheelOverDesign(at, 60);
    // 60 is half a notch, so half a step is added, rounded to a whole pixel.
    EXPECT_FLOAT_EQ(view().OffsetY, -2 * down + std::round(down / 2));
    // Ctrl zooms instead of panning: one notch down moves the bar from 25 to 24, and the zoom
    // follows to 24 * 0.075 + 0.2 = 2.
    wheelOverDesign(at, -120, Qt::ControlModifier);
    EXPECT_EQ(form->ZoomBar->value(), 24);
    EXPECT_FLOAT_EQ(view().Zoom, float(24 * 0.075 + 0.2));
}

TEST_F(MainFormTest, TrackToolsAndZoomBarAreInSightInAnOrdinaryWindow) {
    ASSERT_TRUE(create());
    form->resize(1024, 720);
    // The toolbars decide which buttons fit during layout, so the resize must be handled first.
    QCoreApplication::processEvents();
    for (QWidget* w :
         {static_cast<QWidget*>(form->ZoomBar), static_cast<QWidget*>(form->OverwriteToggle)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QAction* a : {form->DeleteTrackButton, form->MirrorButton, form->SelecteerButton}) {
        // An action has no visibility on the screen of its own, so its button is looked up. The
        // toolbar returns null for an action it does not hold, and hides the buttons it has no
        // room for.
        const QWidget* button = form->TrackDock->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << a->objectName().toStdString();
    }
}

TEST_F(MainFormTest, WheelOverThePartSelectorScrollsIt) {
    ASSERT_TRUE(create());
    QScrollBar* bar = form->PartSelectorScrollBar;
    // Without anything to scroll, the check below could not tell a working wheel from a dead one.
    ASSERT_GT(bar->maximum(), 0);
    const QPointF at(20, 20);
    // This event goes straight to the widget, so its position is in the selector's own coordinates
    // and not in those of the window.
    QWheelEvent e(at, form->PartSelector->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form->PartSelector, &e);
    EXPECT_GT(bar->value(), 0);
    // The bar and the selector each keep a position, and the two must stay the same for drawing
    // and clicking to match.
    EXPECT_EQ(form->Edit->Selector.ScrollPosition, bar->value());
}

TEST_F(MainFormTest, AfterAWheelScrollTheHoverIsThePartNowUnderThePointer) {
    ASSERT_TRUE(create());
    EditController& edit = *form->Edit;
    const QPoint at(55, 20); // the first part before the scroll
    MouseEvent move;
    move.X = at.x();
    move.Y = at.y();
    // Sets a hover item first, so that there is an old one that the scroll has to replace.
    edit.PartSelectorMouseMove(move);
    ASSERT_NE(edit.State.HoverItem, nullptr);
    QWheelEvent e(at, form->PartSelector->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form->PartSelector, &e);
    ASSERT_GT(form->PartSelectorScrollBar->value(), 0);
    // The pointer has not moved, but the list has moved under it. The stored item must equal a new
    // hit test at the same point.
    EXPECT_EQ(edit.State.HoverItem, edit.Selector.HitTest(at.x(), at.y()));
}

// The room remembered from the last run is damaged: it opens with what can
// be read of it and says why, untitled, so that nothing writes over it.
TEST_F(MainFormTest, ARememberedDamagedRoomOpensWithItsMessage) {
    const QString room = file("cut.rm3");
    QFile f(room);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Offsets, two shapes announced; the file ends in the second one's first point.
    const QByteArray cut =
        "3\r\n4\r\n1\r\n2\r\n2\r\n0\r\n1\r\n1\r\n10\r\n20\r\n2\r\n0\r\n1\r\n3\r\n30\r\n";
    f.write(cut);
    f.close();
    writeSettings({"FreshInstall=0", "WizardStartup=0", "Room=" + room});
    ASSERT_TRUE(create());
    EXPECT_EQ(errors, QStringList{"Room file " + room +
                                  " ends early! Only what it holds whole is kept. The room "
                                  "opens as untitled.rm3: Save asks for a name, so the file "
                                  "stays as it is."});
    const C_ROOM& roomView = app->RoomView;
    EXPECT_EQ(roomView.RoomFileName, "untitled.rm3");
    ASSERT_EQ(roomView.Outline.ShapeCount, 1);
    EXPECT_EQ(roomView.Outline.ShapeList[0].PointCount, 1);
    // The offset stands before the damage and is used.
    EXPECT_EQ(roomView.OffsetX, 3.0f);
    // Leaving the program writes the settings but must not write the room.
    form.reset();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cut);
}

// Options > Metric changes the unit of the pointer's position at once.
TEST_F(MainFormTest, MetricSwitchShowsThePointerInTheNewUnitAtOnce) {
    ASSERT_TRUE(create());
    QCoreApplication::processEvents();
    const QPoint local(40, 60);
    QTest::mouseMove(form->windowHandle(), form->TrackCanvas->mapTo(form.get(), local));
    // World coordinates do not depend on the unit, so the values taken here serve for all three
    // texts.
    const float x = view().WorldX(local.x());
    const float y = view().WorldY(local.y());
    ASSERT_EQ(form->StatusPanels[1]->text(), CursorPositionText(x, y, true));
    // No mouse event follows the switch, so the new text can only come from the command itself.
    form->MetricMenu->trigger();
    EXPECT_FALSE(app->Metric);
    EXPECT_EQ(form->StatusPanels[1]->text(), CursorPositionText(x, y, false));
    form->MetricMenu->trigger();
    EXPECT_EQ(form->StatusPanels[1]->text(), CursorPositionText(x, y, true));
}
