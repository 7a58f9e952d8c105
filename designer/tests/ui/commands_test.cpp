/*
 * Runs the main window's menu commands and buttons from end to end, on real files in a temporary
 * program folder. Dialogs are answered by the fixture: a test sets the chosen file, the answer to
 * questions or the dialog's result before it starts a command, and afterwards reads the questions,
 * errors, dialog titles and pages that were recorded. These records grow over a test, so loops
 * clear them or compare sizes. Many tests first change the design, because open, new and exit ask
 * before they drop changes.
 */
#include "main_form_fixture.h"

#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_colours.h"
#include "model/edit/edit_controller.h"
#include "ui/new_design_wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace {

class CommandsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the form
        // without checking it.
        ASSERT_TRUE(create());
    }
    // Edits the design the way a command does: the section goes in first, then PushUndo records
    // the state with it. An undo therefore takes the section out again and a redo brings it back.
    // Without the push there would be no step to undo.
    void changeDesign() {
        T_TRACK* t = &design().Tracks[0];
        T_SECTION* s = t->InsertAfter(nullptr);
        s->Part = app->Library.FindPart("TST", "S30");
        view().PushUndo();
    }
};

} // namespace

TEST_F(CommandsTest, WizardMakesGroupedTracks) {
    onExec = [](QDialog& d) {
        // The cast is unchecked, so it holds only while the wizard is the dialog that this command
        // runs.
        auto& w = static_cast<TNewDesignWizard&>(d);
        EXPECT_TRUE(w.TwoLane->isChecked());
        EXPECT_EQ(w.BrandBox->count(), 2);
        EXPECT_EQ(w.BrandBox->currentRow(), 0);
        w.SixLane->setChecked(true);
    };
    form->NewMenuClick();
    EXPECT_TRUE(questions.isEmpty());
    // Six lanes come out as three tracks side by side, at X 0, 10 and 20, grouped so that they
    // belong together.
    ASSERT_EQ(design().TrackCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(design().Tracks[k].X, 10.0f * k);
        EXPECT_TRUE(design().Tracks[k].Group);
    }
    EXPECT_EQ(view().SelectedTrack, &design().Tracks[0]);
    EXPECT_FALSE(design().IsChanged());
    form->NewMenuClick(); // unchanged: no question
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(CommandsTest, WizardBrandAndCancel) {
    onExec = [](QDialog& d) {
        auto& w = static_cast<TNewDesignWizard&>(d);
        w.BrandBox->setCurrentRow(1);
        w.StartupCheckBox->setChecked(false);
    };
    form->NewMenuClick();
    EXPECT_EQ(design().ActiveBrand->Code, "OTH");
    EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - OTH");
    EXPECT_FALSE(app->WizardStartup);
    // 0 is QDialog::Rejected, so from here on the wizard ends as if it had been cancelled.
    execResult = 0;
    onExec = [](QDialog& d) {
        static_cast<TNewDesignWizard&>(d).StartupCheckBox->setChecked(true);
    };
    changeDesign();
    answer = true;
    form->NewMenuClick();
    EXPECT_EQ(questions.last(), "Design changed - Are you sure you want to start a new design?");
    EXPECT_TRUE(app->WizardStartup); // stored although cancelled
    // Answering yes only lets the wizard open. The old design is dropped when the wizard is
    // accepted, so after the cancel it is still there with its changes.
    EXPECT_TRUE(design().IsChanged());
}

TEST_F(CommandsTest, WizardDoubleClickCloses) {
    TNewDesignWizard wizard;
    wizard.BrandBox->addItem("Test brand");
    // The handler is called directly, without running the dialog; accepting it sets the result all
    // the same.
    wizard.BrandBoxDblClick();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST_F(CommandsTest, OpenThroughTheDialogAndRecentFiles) {
    app->LastFiles = {"A", "B", "C", "D"};
    chosenFile = file("design.tr3");
    form->OpenButtonClick();
    EXPECT_EQ(dialogTitles.last(), "Open Plandor Design");
    // The newest file goes to the front and the others move down one place, so D falls off the
    // list of four.
    EXPECT_EQ(app->LastFiles, (RecentFiles{file("design.tr3"), "A", "B", "C"}));
    EXPECT_EQ(form->LastFileMenus[0]->text(), "&1 " + file("design.tr3"));
    EXPECT_EQ(design().TrackCount(), 2);
    EXPECT_EQ(app->LastUsedPath, programDir.path() + "/");
    form->OpenButtonClick(); // the same file again: first two places
    EXPECT_EQ(app->LastFiles[0], file("design.tr3"));
    EXPECT_EQ(app->LastFiles[1], file("design.tr3"));

    app->LastFiles = {file("none1.tr3"), file("none2.tr3"), file("design.tr3"), "D"};
    // The menu entries count from 1, so 3 is the existing design.tr3. It moves to the front
    // instead of being added again: the two before it shift down and D keeps its place. The other
    // names need not exist, since only the chosen one is opened.
    form->LastFileMenuClick(3);
    EXPECT_EQ(app->LastFiles,
              (RecentFiles{file("design.tr3"), file("none1.tr3"), file("none2.tr3"), "D"}));
    EXPECT_EQ(form->windowTitle(), "design.tr3 - Plandor 2000 V2.0a - TST");

    chosenFile.clear(); // cancelled: nothing changes
    form->OpenButtonClick();
    EXPECT_EQ(design().TrackCount(), 2);
}

TEST_F(CommandsTest, OpenAsksWhenChangedAndNoKeepsTheDesign) {
    changeDesign();
    answer = false;
    chosenFile = file("design.tr3");
    form->OpenButtonClick();
    EXPECT_EQ(questions,
              QStringList{"Design changed - Are you sure you want to open a new design?"});
    // One track shows that the design was kept, as design.tr3 has two. The question comes before
    // the file dialog, so no dialog title is recorded either.
    EXPECT_EQ(design().TrackCount(), 1);
    EXPECT_TRUE(dialogTitles.isEmpty());
}

// A design of an unknown brand, or an empty file, leaves a clean untitled
// design: nothing of the design shown before is saved under a new name.
TEST_F(CommandsTest, AnUnreadableDesignLeavesACleanUntitledDesign) {
    QFile::copy(fixture("two_tracks.tr3"), file("two.tr3"));
    {
        QFile empty(file("empty.tr3"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* file;
        QString error;
    } cases[] = {{"unknown_brand.tr3", "Brand ZZ is unknown!"},
                 {"empty.tr3", "Design file " + file("empty.tr3") + " is empty!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        errors.clear();
        // Each case starts from a good design with three shapes, so there is something that could
        // wrongly be left over when the bad file is opened.
        chosenFile = file("two.tr3");
        form->OpenMenu->trigger();
        ASSERT_EQ(view().Sketch.ShapeCount, 3);
        chosenFile = file(c.file);
        form->OpenMenu->trigger();
        EXPECT_EQ(errors, QStringList{c.error});
        EXPECT_EQ(design().TrackCount(), 0);
        EXPECT_EQ(view().Sketch.ShapeCount, 0);
        EXPECT_FALSE(view().IsChanged());
        EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - TST");
        chosenFile = file("elsewhere.tr3");
        form->SaveMenu->trigger(); // asks for a name instead of overwriting
        EXPECT_EQ(dialogTitles.last(), "Save Track design");
        QFile saved(file("elsewhere.tr3"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The saved file ends with a shape count of 0, so the sketch of the design opened before
        // did not slip into the new one.
        EXPECT_TRUE(saved.readAll().endsWith("# NO FREEHAND\r\n0\r\n"));
    }
}

// A good design with one count made junk opens with what it holds whole and
// says where it is damaged; Design > Save then asks for a name, and the
// good bytes stay on disk.
TEST_F(CommandsTest, ADamagedDesignIsNeverSavedOverItsFile) {
    QFile good(fixture("two_tracks.tr3"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    struct Case {
        QByteArray from, to; // the first occurrence is replaced
        int line;            // the line it is on
        QString why;
        int sections, shapes;
    };
    // What is kept depends on where the damage lies. A junk count of parts or tracks comes before
    // any whole section, so nothing is left. The shape count comes after the tracks, so all 24
    // sections survive and only the sketch is lost.
    const Case cases[] = {
        {"# Number of parts\r\n12", "# Number of parts\r\nabc", 25,
         "\"abc\" is not a count from 0 to 2000.", 0, 0},
        {"# Number of TRACKS\r\n2", "# Number of TRACKS\r\n-5", 12,
         "\"-5\" is not a count from 0 to 32.", 0, 0},
        {"# Number of SHAPES\r\n3", "# Number of SHAPES\r\n-3", 214,
         "\"-3\" is not a count from 0 to 128.", 24, 0},
    };
    const QString damaged = file("damaged.tr3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.constData());
        QByteArray bytes = whole;
        bytes.replace(bytes.indexOf(c.from), c.from.size(), c.to);
        // Guards the table itself: the line breaks up to the end of the junk value, plus one, give
        // the line it stands on. If the fixture design changes, this fails here and not in the
        // message check below.
        ASSERT_EQ(bytes.left(bytes.indexOf(c.to) + c.to.size()).count('\n') + 1, c.line);
        {
            QFile f(damaged);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        errors.clear();
        chosenFile = damaged;
        form->OpenMenu->trigger();
        EXPECT_EQ(errors, QStringList{"Design file " + damaged + " is damaged at line " +
                                      QString::number(c.line) + "! " + c.why +
                                      " Only what it holds whole before that line is kept. The "
                                      "design opens as untitled.tr3: Save asks for a name, so "
                                      "the file stays as it is."});
        EXPECT_EQ(design().SectionCount(), c.sections);
        EXPECT_EQ(view().Sketch.ShapeCount, c.shapes);
        EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - TST");
        // The damaged file still enters the recent files, although the design itself is untitled.
        EXPECT_EQ(app->LastFiles[0], damaged);

        // Titles pile up over the cases, so the check is for one more than before and not for a
        // fixed number.
        const qsizetype asked = dialogTitles.size();
        chosenFile.clear(); // the save dialog is cancelled
        form->SaveMenu->trigger();
        EXPECT_EQ(dialogTitles.size(), asked + 1);
        EXPECT_EQ(dialogTitles.last(), "Save Track design");
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    }
}

TEST_F(CommandsTest, SaveAsksForANameOnlyWhenUntitled) {
    changeDesign();
    chosenFile = file("saved.tr3");
    form->SaveButtonClick();
    EXPECT_EQ(dialogTitles, QStringList{"Save Track design"});
    EXPECT_TRUE(QFileInfo::exists(file("saved.tr3")));
    EXPECT_FALSE(design().IsChanged());
    EXPECT_EQ(form->windowTitle(), "saved.tr3 - Plandor 2000 V2.0a - TST");
    changeDesign();
    form->SaveButtonClick();
    // Still one dialog: the second save reuses the name chosen in the first.
    EXPECT_EQ(dialogTitles.size(), 1);
    EXPECT_FALSE(design().IsChanged());
    chosenFile = file("copy.tr3");
    form->SaveAsMenuClick();
    EXPECT_EQ(dialogTitles.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(file("copy.tr3")));
    // Undo goes back to the snapshot of the first edit, with its name.
    form->UndoButtonClick();
    // That snapshot was taken before the first save, so the design is untitled again even though
    // two files have been written since.
    EXPECT_EQ(design().FileName, "untitled.tr3");
}

TEST_F(CommandsTest, FailedSaveShowsAnErrorAndKeepsTheChanges) {
    changeDesign();
    chosenFile = file("no-folder/x.tr3");
    form->SaveButtonClick();
    ASSERT_EQ(errors.size(), 1);
    // A save that failed must leave the design marked as changed, so that a later exit or open
    // still asks.
    EXPECT_TRUE(design().IsChanged());
}

TEST_F(CommandsTest, ImportKeepsBrandAndNamesTheDesignUntitled) {
    form->OpenDesign(file("design.tr3"));
    chosenFile = file("old.tr2");
    form->ImportTr2MenuClick();
    EXPECT_EQ(dialogTitles.last(), "Import Plandor V2 designs");
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(design().TrackCount(), 1);
    // The title keeps the brand but not the name of the imported file, so a later save asks for a
    // name and does not write the new format over old.tr2.
    EXPECT_EQ(form->windowTitle(), "untitled.tr3 - Plandor 2000 V2.0a - TST");
    EXPECT_EQ(view().Sketch.ShapeCount, 1);
    chosenFile = file("unknown.tr2");
    form->ImportTr2MenuClick();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Part number NOPE is unknown"));
}

TEST_F(CommandsTest, UndoRedoAndBorderButtons) {
    form->OpenDesign(file("design.tr3"));
    view().SelectedTrack = &design().Tracks[0];
    view().SelectFirst = 0;
    view().SelectLast = 2;
    // The BorderSet button decides what the border buttons do to the selected sections, here 0 to
    // 2: unchecked they clear the border bit, checked they set it.
    form->BorderSet->setChecked(false);
    form->InnerBorderClick();
    T_TRACK& t = design().Tracks[0];
    EXPECT_EQ(t.Sections[2].Status, 2); // 6 without the inner bit
    EXPECT_TRUE(design().IsChanged());
    EXPECT_TRUE(form->UndoMenu->isEnabled());
    form->BorderSet->setChecked(true);
    form->OuterBorderClick();
    EXPECT_EQ(t.Sections[0].Status, SECTION_OUTERBORDER);
    form->UndoButtonClick();
    // The track is fetched from the design again after each undo or redo. The reference t is not
    // used past this point, so the checks do not depend on the same object staying in place.
    EXPECT_EQ(design().Tracks[0].Sections[0].Status, 0);
    EXPECT_TRUE(form->RedoMenu->isEnabled());
    form->UndoButtonClick();
    EXPECT_EQ(design().Tracks[0].Sections[2].Status, 6);
    // Two undos take back both border edits. The design then equals the loaded one, counts as
    // unchanged and has nothing left to undo.
    EXPECT_FALSE(design().IsChanged());
    EXPECT_FALSE(form->UndoMenu->isEnabled());
    form->RedoButtonClick();
    form->RedoButtonClick();
    EXPECT_EQ(design().Tracks[0].Sections[0].Status, SECTION_OUTERBORDER);
    EXPECT_FALSE(form->RedoMenu->isEnabled());
}

TEST_F(CommandsTest, UndoAndRedoRecountTheSelectorsStockColours) {
    L_PARTDEF* s30 = app->Library.FindPart("TST", "S30");
    s30->Stock = 0;
    // Finds S30 among the items of the part selector and gives the colour it was drawn with. A
    // fatal assertion cannot be used in a function that returns a value, so a missing part is
    // reported as a plain failure and white, which no check expects, is returned.
    auto colour = [&] {
        const T_DISPLAYLIST& list = form->Edit->Selector.PartSelectorList;
        for (int k = 0; k < list.Count; ++k)
            if (list.Items[k].Section->Part == s30)
                return list.Items[k].Colour;
        ADD_FAILURE() << "S30 not shown";
        return clWhite;
    };
    ASSERT_TRUE(view().OutOfStock);
    changeDesign();
    // The edit was made directly and not through a command, so the selector has to be repainted by
    // hand. Nothing repaints it by hand after the undo and redo below: those commands must recount
    // the stock themselves.
    form->PaintPartSelector(design().ActiveBrand);
    EXPECT_EQ(colour(), clYellow); // one used, none owned
    form->UndoButtonClick();
    EXPECT_EQ(colour(), clBlack);
    form->RedoButtonClick();
    EXPECT_EQ(colour(), clYellow);
}

TEST_F(CommandsTest, PrintsThroughThePrintDialog) {
    form->OpenDesign(file("design.tr3"));
    const QString pdf = file("print.pdf");
    // With PDF output the test needs no printer, and the file shows whether anything was printed.
    form->Printer.setOutputFormat(QPrinter::PdfFormat);
    form->Printer.setOutputFileName(pdf);
    printConfirmed = false;
    form->PrintMenuClick();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    printConfirmed = true;
    form->PrintMenuClick();
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    EXPECT_EQ(form->Printer.docName(), "design.tr3 - Plandor 2000 V2.0a - TST");
    // The view's renderer must be back on the canvas of the window after printing, or the next
    // painting would go to the wrong place.
    EXPECT_EQ(view().Render.Canvas, &form->TrackCanvas->Canvas);
}

// The print dialog's colour mode holds for a printout to a PDF file too.
TEST_F(CommandsTest, APrintoutFollowsThePrintersColourMode) {
    form->OpenDesign(file("design.tr3"));
    form->Printer.setOutputFormat(QPrinter::PdfFormat);
    printConfirmed = true;
    for (const auto mode : {QPrinter::Color, QPrinter::GrayScale}) {
        SCOPED_TRACE(mode == QPrinter::Color ? "colour" : "grayscale");
        // Each mode gets its own file, so the second check cannot pass on what the first printout
        // left.
        const QString pdf = file(mode == QPrinter::Color ? "colour.pdf" : "gray.pdf");
        form->Printer.setOutputFileName(pdf);
        form->Printer.setColorMode(mode);
        form->PrintMenu->trigger();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(pdfColourModeFault(pdf, mode == QPrinter::GrayScale), "");
    }
}

// Qt's PDF writer does not report a failed write: the page is drawn in
// memory and the file written whole or not at all.
TEST_F(CommandsTest, PrintToAFileOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    form->OpenDesign(file("design.tr3"));
    const QString pdf = file("kept.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old printout");
    }
    form->Printer.setOutputFormat(QPrinter::PdfFormat);
    form->Printer.setOutputFileName(pdf);
    // 100 bytes is well below a printout, which takes more than 500 in the test above, so the
    // write must fail. The errors are joined to one text inside the call and compared after the
    // limit is gone.
    const QString shown = underFileSizeLimit(100, [&] {
        form->PrintMenu->trigger();
        return errors.join('|');
    });
    EXPECT_EQ(shown, "Cannot create file " + pdf + ": File too large !");
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old printout");
}

TEST_F(CommandsTest, OptionsToggleTheViewSwitches) {
    // Each command flips its switch once. The first four start switched on and go off; monochrome
    // printing starts off and goes on.
    form->MetricMenu->trigger();
    EXPECT_FALSE(app->Metric);
    form->FilledMenu->trigger();
    EXPECT_FALSE(view().Filled);
    form->DesignGridMenu->trigger();
    EXPECT_FALSE(view().Grid);
    form->RoomGridMenu->trigger();
    EXPECT_FALSE(app->RoomView.Grid);
    form->PrintMonochromeMenu->trigger();
    EXPECT_TRUE(app->PrintMono);
    form->HelpTopicsMenuClick();
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].toLocalFile(), programDir.path() + "/Manual/index.html");
}

TEST_F(CommandsTest, ExitAsksOnceAndWritesTheSettings) {
    changeDesign();
    answer = false;
    form->ExitMenuClick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(questions, QStringList{"Design changed - Are you sure you want to quit?"});
    app->DefineView.DefinitionsChanged = true;
    answer = true;
    app->Metric = false;
    form->ExitMenuClick();
    EXPECT_FALSE(form->isVisible());
    // The refused exit asked one question and stopped there. The second asked about the design and
    // then about the definitions, which makes 1 + 2 = 3, with the definitions question at index 2.
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(questions[2], "Definitions changed - Are you sure you want to quit?");
    EXPECT_EQ(setting("Metric"), "0");
}

TEST_F(CommandsTest, ClosingUnchangedAsksNothing) {
    // close() goes the way of the window's own close button and not through the Exit command.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(CommandsTest, WithoutABrowserAMessageNamesThePage) {
    browserStarts = false;
    QAction* help = nullptr;
    QAction* tutorial = nullptr;
    // The two entries are looked up by their menu text, with the & that marks the shortcut letter,
    // so a changed caption has to be changed here too.
    for (QAction* a : form->HelpMenu->actions()) {
        if (a->text() == "&Help Topics")
            help = a;
        if (a->text() == "Tutorial")
            tutorial = a;
    }
    ASSERT_NE(help, nullptr);
    ASSERT_NE(tutorial, nullptr);
    const QString dir = programDir.path() + "/";
    const struct {
        QAction* command;
        QString page;
    } commands[] = {
        {help, dir + "Manual/index.html"},
        {tutorial, dir + "Manual/tutorial/index.html"},
        {form->ShowTracklistMenu, dir + "diy.html"},
    };
    for (const auto& c : commands) {
        errors.clear();
        c.command->trigger();
        EXPECT_EQ(errors, QStringList{"Cannot start a browser to show the page! Open " + c.page +
                                      " yourself."});
        // The page is recorded even though no browser starts, so this shows that the right one was
        // asked for and that the message names the same file.
        EXPECT_EQ(urls.last().toLocalFile(), c.page);
    }
    // With a browser nothing is said.
    browserStarts = true;
    errors.clear();
    help->trigger();
    EXPECT_TRUE(errors.isEmpty());
}
