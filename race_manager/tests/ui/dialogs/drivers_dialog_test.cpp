#include "ui/dialogs/dialog_test_support.h"

#include "race/driver_file.h"
#include "ui/dialogs/frm_drivers.h"
#include "ui/dialogs/frm_edit_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

class DriversDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        QFile::copy(QString(FIXTURES_DIR) + "/race/drivers_unsorted.dat",
                    driversReadPath(xlqFolders()));
        QFile::setPermissions(driversReadPath(xlqFolders()), QFile::ReadOwner | QFile::WriteOwner);
        // The edit dialog types the next answer and presses OK.
        dialog.runEditDriver = [this](TFrmEditDriver& edit) {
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

TEST_F(DriversDialog, SortsAddsAndEditsInPlace) {
    dialog.show();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"anna", "Bob", "Zoe"}));
    EXPECT_EQ(dialog.DriverList->currentRow(), 0);
    EXPECT_FALSE(dialog.DriversModified);

    typed = "Carl";
    dialog.cmdAddClick();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"anna", "Bob", "Carl", "Zoe"}));
    EXPECT_TRUE(dialog.DriversModified);

    dialog.DriverList->setCurrentRow(0);
    typed = "Yves";
    dialog.cmdEditClick();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Yves", "Bob", "Carl", "Zoe"}));

    dialog.cmdOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Yves\r\nBob\r\nCarl\r\nZoe\r\n"));
    // One roster: results and schedule follow the list as written.
    EXPECT_EQ(s.DriverRoster, (QStringList{"Yves", "Bob", "Carl", "Zoe"}));
    EXPECT_EQ(s.results.ResultDriverCount, 4);
    EXPECT_EQ(s.results.DriverResults[1].Name, "Yves");
    EXPECT_EQ(s.heats.HeatCount, 4);

    dialog.show();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Bob", "Carl", "Yves", "Zoe"}));
    EXPECT_EQ(s.DriverRoster, (QStringList{"Yves", "Bob", "Carl", "Zoe"})); // until the next OK
}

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
    typed = "";
    dialog.cmdAddClick();
    EXPECT_EQ(dialog.DriverList->count(), 3);
    EXPECT_FALSE(dialog.DriversModified);
}

TEST_F(DriversDialog, LineBreaksInADescriptionBecomeSpaces) {
    dialog.show();
    typed = "Two\nlines";
    dialog.cmdAddClick();
    dialog.cmdOKClick();
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())),
              QByteArray("anna\r\nBob\r\nTwo lines\r\nZoe\r\n"));
}

TEST_F(DriversDialog, DeleteSelectsTheEntryBefore) {
    dialog.show();
    dialog.cmdDeleteClick(); // first
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"Bob", "Zoe"}));
    EXPECT_EQ(dialog.DriverList->currentRow(), 0);
    dialog.FormActivate();
    dialog.DriverList->setCurrentRow(2);
    dialog.cmdDeleteClick(); // third
    EXPECT_EQ(dialog.DriverList->currentRow(), 1);
    dialog.DriverList->clearSelection();
    dialog.cmdDeleteClick(); // nothing selected
    EXPECT_EQ(dialog.DriverList->count(), 2);
}

TEST_F(DriversDialog, CancelAsksOnlyAfterChanges) {
    s.DriverRoster = {"anna", "Bob", "Zoe"};
    dialog.show();
    dialog.cmdCancelClick();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Zoe\r\nanna\r\nBob\r\n"));

    dialog.show();
    dialog.cmdDeleteClick();
    answerYes = false;
    dialog.cmdCancelClick();
    EXPECT_EQ(questions, QStringList{"Do you want to Save your changes?"});
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Zoe\r\nanna\r\nBob\r\n"));
    EXPECT_EQ(s.DriverRoster, (QStringList{"anna", "Bob", "Zoe"}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Yes saves and makes the list the roster, as OK does.
    dialog.show();
    dialog.cmdDeleteClick();
    answerYes = true;
    dialog.cmdCancelClick();
    EXPECT_EQ(readAll(driversReadPath(xlqFolders())), QByteArray("Bob\r\nZoe\r\n"));
    EXPECT_EQ(s.DriverRoster, (QStringList{"Bob", "Zoe"}));
    EXPECT_EQ(s.results.ResultDriverCount, 2);
}

TEST_F(DriversDialog, SixtyFifthDriverIsRefused) {
    QStringList many;
    for (int i = 0; i < MaxDrivers; ++i)
        many << QString("Driver %1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(driversReadPath(xlqFolders()), many), QString());
    dialog.show();
    ASSERT_EQ(dialog.DriverList->count(), MaxDrivers);
    typed = "One more";
    dialog.cmdAddClick();
    EXPECT_EQ(editRuns, 0);
    EXPECT_EQ(dialog.DriverList->count(), MaxDrivers);
    EXPECT_EQ(messages, QStringList{tooManyDriversText()});
}

TEST_F(DriversDialog, LoadAndSaveAs) {
    dialog.show();
    const QString other = path("other.dat");
    ASSERT_EQ(writeDriverFile(other, {"Max", "eve"}), QString());
    chosenFile = other;
    dialog.cmdLoadClick();
    EXPECT_EQ(dialog.listedDrivers(), (QStringList{"eve", "Max"}));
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

TEST_F(DriversDialog, UnwritableDriverFileKeepsDialogOpen) {
    dialog.show();
    // A folder where the list should be written: nothing can replace it.
    ASSERT_TRUE(QFile::remove(driversReadPath(xlqFolders())));
    ASSERT_TRUE(QDir().mkpath(driversReadPath(xlqFolders())));
    dialog.cmdOKClick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(s.DriverRoster.isEmpty());
}

TEST_F(DriversDialog, ALongDriverFileOpensWholeAndOkKeepsEveryDriver) {
    QStringList many;
    for (int i = 69; i >= 0; --i)
        many << QString("Driver %1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(driversReadPath(xlqFolders()), many), QString());
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(xlqFolders())),
              "drivers.dat: " + onlyFirstDriversRaceText(70));
    ASSERT_EQ(s.DriverRoster.size(), MaxDrivers);

    dialog.show();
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
    for (int i = 0; i < 6; ++i)
        dialog.cmdDeleteClick();
    EXPECT_EQ(dialog.DriverList->count(), MaxDrivers);
    EXPECT_TRUE(dialog.LimitNote->isHidden());
}
