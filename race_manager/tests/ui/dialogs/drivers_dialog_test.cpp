/*
 * Drives the driver list dialog against a real driver file in the test's temporary folder. Showing
 * the dialog reads and sorts that file, the click handlers change the shown list, and OK writes it
 * back and makes it the session's roster, from which results and heats are rebuilt. The edit
 * dialog is replaced by a hook that types a prepared name, while message boxes and file choices
 * come from the scripted prompts. The tests therefore check three places against each other: the
 * list shown, the bytes on disk and the roster in the session.
 */
#include "ui/dialogs/dialog_test_support.h"

#include "race/driver_file.h"
#include "ui/dialogs/frm_drivers.h"
#include "ui/dialogs/frm_edit_driver.h"
#include "ui/real_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Opens without the Text flag, so "\r\n" reaches the comparisons unchanged on every platform.
QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

// The dialog is a member of this derived class, so it is built after the base has set XLQ_DIR and
// after the session and prompts it refers to, and it is destroyed before them.
class DriversDialog : public DialogTest {
protected:
    // Each test starts with the fixture's three names in the order Zoe, anna, Bob. A test that
    // needs other contents overwrites the file before it calls show(), because showing is what
    // reads it.
    void SetUp() override {
        DialogTest::SetUp();
        QFile::copy(QString(FIXTURES_DIR) + "/race/drivers_unsorted.dat",
                    driversReadPath(xlqFolders()));
        // QFile::copy takes the permissions over from the source, so a read-only fixture would
        // otherwise give a copy the dialog could not write.
        QFile::setPermissions(driversReadPath(xlqFolders()), QFile::ReadOwner | QFile::WriteOwner);
        // The edit dialog types the next answer and presses OK.
        dialog.runEditDriver = [this](TFrmEditDriver& edit) {
            // Counted so that a test can prove the edit dialog was never opened.
            ++editRuns;
            edit.Desc->setText(typed);
            edit.cmdOKClick();
            return edit.result();
        };
    }
    TFrmDrivers dialog{s, prompts};
    QString typed;
    int editRuns = 0;
};

// Sorting ignores case, so "anna" comes before "Bob". Adding puts the name at its sorted place,
// but editing leaves the row where it is until the file is read again.
TEST_F(DriversDialog, SortsAddsAndEditsInPlace) {
    dialog.show();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"anna", "Bob", "Zoe"}));
    EXPECT_EQ(dialog.DriverList->currentRow(), 0);
    EXPECT_FALSE(dialog.DriversModified);

    typed = "Carl";
    dialog.cmdAddClick();
    // Carl goes in between Bob and Zoe, not at the end.
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"anna", "Bob", "Carl", "Zoe"}));
    EXPECT_TRUE(dialog.DriversModified);

    dialog.DriverList->setCurrentRow(0);
    typed = "Yves";
    dialog.cmdEditClick();
    // Yves stays in row 0 although it sorts after Carl: an edit does not move the row.
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Yves", "Bob", "Carl", "Zoe"}));

    dialog.cmdOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK writes the names in the order shown, without sorting them again, and ends each one with
    // CR LF.
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Yves\r\nBob\r\nCarl\r\nZoe\r\n"));
    // One roster: results and schedule follow the list as written.
    EXPECT_EQ(s.DriverRoster, (QStringList{"Yves", "Bob", "Carl", "Zoe"}));
    EXPECT_EQ(s.results.ResultDriverCount, 4);
    // DriverResults counts from 1, so the first name of the roster is in entry 1.
    EXPECT_EQ(s.results.DriverResults[1].Name, "Yves");
    EXPECT_EQ(s.heats.HeatCount, 4);

    dialog.show();
    // Showing the dialog again reads the file and sorts it, which moves Yves to its place. That is
    // a change of the view alone, so the roster keeps the written order.
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Bob", "Carl", "Yves", "Zoe"}));
    EXPECT_EQ(s.DriverRoster, (QStringList{"Yves", "Bob", "Carl", "Zoe"})); // until the next OK
}

// An empty name is refused twice over: the edit dialog stays open on OK, and the list dialog adds
// nothing when the edit dialog does not end as Accepted.
TEST_F(DriversDialog, EmptyDescriptionKeepsEditDialogOpen) {
    TFrmEditDriver edit;
    edit.show();
    edit.Desc->clear();
    edit.cmdOKClick();
    EXPECT_TRUE(edit.isVisible());
    edit.Desc->setText("x");
    edit.cmdOKClick();
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(edit.result(), QDialog::Accepted);

    dialog.show();
    // The hook's OK click leaves the edit dialog unaccepted here, so its result is not Accepted
    // and the three names stay as they are.
    typed = "";
    dialog.cmdAddClick();
    EXPECT_EQ(dialog.DriverList->count(), 3);
    EXPECT_FALSE(dialog.DriversModified);
}

// The driver file holds one name on each line. A line break kept inside a name would come back as
// two drivers at the next reading.
TEST_F(DriversDialog, LineBreaksInADescriptionBecomeSpaces) {
    dialog.show();
    typed = "Two\nlines";
    dialog.cmdAddClick();
    dialog.cmdOKClick();
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())),
              QByteArray("anna\r\nBob\r\nTwo lines\r\nZoe\r\n"));
}

// After a deletion the row before becomes current. Deleting the first row has none before it, so
// row 0 stays current.
TEST_F(DriversDialog, DeleteSelectsTheEntryBefore) {
    dialog.show();
    dialog.cmdDeleteClick(); // first
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Bob", "Zoe"}));
    EXPECT_EQ(dialog.DriverList->currentRow(), 0);
    // Reads the file again. The deletion was not saved, so all three names are back and row 2
    // exists.
    dialog.FormActivate();
    dialog.DriverList->setCurrentRow(2);
    dialog.cmdDeleteClick(); // third
    EXPECT_EQ(dialog.DriverList->currentRow(), 1);
    // Clearing the selection does not clear the current row in Qt, so this shows that Delete goes
    // by the selection and not by currentRow().
    dialog.DriverList->clearSelection();
    dialog.cmdDeleteClick(); // nothing selected
    EXPECT_EQ(dialog.DriverList->count(), 2);
}

// Runs Cancel three times: without a change, with a change and the answer No, and with a change
// and the answer Yes.
TEST_F(DriversDialog, CancelAsksOnlyAfterChanges) {
    s.DriverRoster = {"anna", "Bob", "Zoe"};
    dialog.show();
    dialog.cmdCancelClick();
    EXPECT_TRUE(questions.isEmpty());
    // The file still has its unsorted order, so showing the sorted list does not count as a change
    // and is not written.
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Zoe\r\nanna\r\nBob\r\n"));

    dialog.show();
    dialog.cmdDeleteClick();
    answerYes = false;
    dialog.cmdCancelClick();
    // The comparison is with the whole list of questions, so it also proves that the first Cancel
    // asked nothing.
    EXPECT_EQ(questions, QStringList{"Do you want to Save your changes?"});
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Zoe\r\nanna\r\nBob\r\n"));
    EXPECT_EQ(s.DriverRoster, (QStringList{"anna", "Bob", "Zoe"}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Yes saves and makes the list the roster, as OK does.
    dialog.show();
    // Anna is back in row 0 because the answer No dropped the earlier deletion. Deleting that row
    // leaves Bob and Zoe.
    dialog.cmdDeleteClick();
    answerYes = true;
    dialog.cmdCancelClick();
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Bob\r\nZoe\r\n"));
    EXPECT_EQ(s.DriverRoster, (QStringList{"Bob", "Zoe"}));
    EXPECT_EQ(s.results.ResultDriverCount, 2);
}

// The limit is checked before the edit dialog opens, so nobody types a name that is then thrown
// away.
TEST_F(DriversDialog, SixtyFifthDriverIsRefused) {
    QStringList many;
    for (int i = 0; i < MaxDrivers; ++i)
        many << QString("Driver %1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(driversReadPath(xlqFolders()), many), QString());
    dialog.show();
    ASSERT_EQ(dialog.DriverList->count(), MaxDrivers);
    typed = "One more";
    dialog.cmdAddClick();
    // Zero runs of the hook show that the refusal came first.
    EXPECT_EQ(editRuns, 0);
    EXPECT_EQ(dialog.DriverList->count(), MaxDrivers);
    EXPECT_EQ(messages, QStringList{tooManyDriversText()});
}

// Load replaces the list shown, and Save As writes it to another file. Neither of them is the step
// that changes drivers.dat.
TEST_F(DriversDialog, LoadAndSaveAs) {
    dialog.show();
    const QString other = path("other.dat");
    ASSERT_EQ(writeDriverFile(other, {"Max", "eve"}), QString());
    chosenFile = other;
    dialog.cmdLoadClick();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"eve", "Max"}));
    // A loaded list does not count as modified, although it differs from drivers.dat.
    EXPECT_FALSE(dialog.DriversModified);
    EXPECT_EQ(choices.back().folder, m_dir.path());
    // Load writes nothing to drivers.dat; OK does.
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Zoe\r\nanna\r\nBob\r\n"));

    chosenFile = path("copy.dat");
    dialog.cmdSaveAsClick();
    EXPECT_EQ(readAll(chosenFile), QByteArray("eve\r\nMax\r\n"));
    EXPECT_FALSE(choices.back().confirmOverwrite);

    // A file of more drivers than can race loads whole, and the dialog says
    // who races.
    QStringList many;
    // The numbers are padded to two digits, D00 to D69, so sorting keeps the order in which they
    // are made and the list can be compared with "many" directly.
    for (int i = 0; i < 70; ++i)
        many << QString("D%1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(other, many), QString());
    chosenFile = other;
    dialog.cmdLoadClick();
    EXPECT_EQ(dialog.listedDrivers(), many);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(dialog.LimitNote->isHidden());

    // A file that does not exist is ignored.
    chosenFile = path("none.dat");
    dialog.cmdLoadClick();
    EXPECT_EQ(dialog.listedDrivers(), many);
}

// When the write fails, OK reports one error, stays open and leaves the session's roster alone, so
// roster and file cannot drift apart.
TEST_F(DriversDialog, UnwritableDriverFileKeepsDialogOpen) {
    dialog.show();
    // A folder where the list should be written: nothing can replace it.
    ASSERT_TRUE(QFile::remove(driversReadPath(xlqFolders())));
    // Done after show(), so the dialog has already read its names and the write is the step that
    // fails.
    ASSERT_TRUE(QDir().mkpath(driversReadPath(xlqFolders())));
    dialog.cmdOKClick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(s.DriverRoster.isEmpty());
}

// The limit of 64 applies to who races, not to what the file may hold. Opening and saving a list
// of 70 must not lose the six drivers above the limit.
TEST_F(DriversDialog, ALongDriverFileOpensWholeAndOkKeepsEveryDriver) {
    QStringList many;
    // Written in falling order, from 69 to 00, so that sorting changes who is among the first 64.
    for (int i = 69; i >= 0; --i)
        many << QString("Driver %1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(driversReadPath(xlqFolders()), many), QString());
    // The roster takes the first 64 in file order, here Driver 69 down to Driver 06. After OK the
    // file is sorted and the roster holds Driver 00 to Driver 63.
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(xlqFolders())),
              "drivers.dat: " + onlyFirstDriversRaceText(70));
    ASSERT_EQ(s.DriverRoster.size(), MaxDrivers);

    dialog.show();
    // Lets pending layout events run before the size is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dialog.DriverList->count(), 70);
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width()) << "not a sliver";
    EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
    EXPECT_FALSE(dialog.LimitNote->isHidden());
    EXPECT_EQ(dialog.LimitNote->text(), onlyFirstDriversRaceText(70));

    // OK writes back every driver (sorted); the first 64 race.
    dialog.cmdOKClick();
    QStringList written;
    ASSERT_EQ(readDriverFile(driversReadPath(xlqFolders()), written), QString());
    QStringList sorted = many;
    sortDriverNames(sorted);
    EXPECT_EQ(written, sorted);
    EXPECT_EQ(s.DriverRoster, sorted.mid(0, MaxDrivers));
    EXPECT_EQ(s.results.ResultDriverCount, MaxDrivers);

    // Deleting down to 64 takes the note away.
    dialog.show();
    // The dialog opens with all 70 again, and 70 less 6 is 64, the largest count that needs no
    // note.
    for (int i = 0; i < 6; ++i)
        dialog.cmdDeleteClick();
    EXPECT_EQ(dialog.DriverList->count(), MaxDrivers);
    EXPECT_TRUE(dialog.LimitNote->isHidden());
}

// A list of more drivers than can race, loaded into the shown dialog: the
// note that says who races comes up whole, under the list, not over it.
TEST_F(DriversDialog, TheLimitNoteNeverCoversTheList) {
    // Shown before the load, so the note has to find room in a window that is already laid out.
    ASSERT_TRUE(realinput::showWindow(&dialog));
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QString("Driver %1").arg(i, 4, 10, QChar('0'));
    chosenFile = path("club.dat");
    ASSERT_EQ(writeDriverFile(chosenFile, many), QString());
    realinput::click(dialog.cmdLoad);
    ASSERT_EQ(dialog.DriverList->count(), 5000);
    const QLabel* note = dialog.LimitNote;
    // As loaded, then shrunk by the user as far as it goes.
    for (const char* size : {"as loaded", "at its smallest"}) {
        // Runs the layout caused by the load on the first pass and by the resize at the end of the
        // loop body on the second.
        QCoreApplication::processEvents();
        ASSERT_TRUE(note->isVisible());
        const QRect list = dialog.DriverList->geometry();
        EXPECT_LE(list.bottom(), note->geometry().top())
            << "the note starts under the list, " << size;
        EXPECT_TRUE(dialog.rect().contains(note->geometry())) << size;
        // The note wraps, so the height it needs depends on its width. A smaller height would cut
        // off its last lines.
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line, " << size;
        // Qt holds a top-level window to its layout's minimum size, so this request ends at the
        // smallest size the user can reach.
        dialog.resize(1, 1);
    }
}

// A drivers.dat far too large to be a driver list is left unread: the
// dialog shows the roster, says why and what OK would do, and Cancel leaves
// the file as it is.
TEST_F(DriversDialog, AHugeDriverListIsRefusedAndOnlyOkReplacesIt) {
    // The size is 3 x 1024 x 1024 x 1024 = 3221225472 bytes, more than a 32-bit number can hold.
    // Growing the file with resize() writes no data, so it takes little disk space where sparse
    // files exist.
    const QString file = driversReadPath(xlqFolders());
    const qint64 size = 3LL * 1024 * 1024 * 1024;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!f.resize(size))
            GTEST_SKIP() << "no sparse files here";
    }
    // Set before the dialog is shown, since the roster stands in for the list that is not read.
    s.DriverRoster = {"Ann"};
    ASSERT_TRUE(realinput::showWindow(&dialog));
    // The error may arrive some event loop turns after the window is shown. The turn limit ends
    // the wait if it never does, and the check below then fails.
    for (int turn = 0; errors.isEmpty() && turn < 1000; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{file + " is too large (3221225472 bytes) to be a driver list.\n"
                                         "OK replaces it with the list shown."});
    EXPECT_EQ(dialog.listedDrivers(), QStringList{"Ann"});
    realinput::click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QFileInfo(file).size(), size);
}
