#include "ui/dialogs/dialog_test_support.h"

#include "race/result_exports.h"
#include "ui/dialogs/frm_results.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

class ResultsDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        s.DriverRoster = {"Ann", "Bob"};
        InitResults(s.results, s.DriverRoster);
        s.results.DriverResults[1].TotalTime = 61000;
        s.results.DriverResults[1].Laps = 5;
        s.results.DriverResults[2].TotalTime = 59500;
        s.results.DriverResults[2].Laps = 5;
        s.timing.IsRace = 1;
        s.timing.settings.TimeLimited = 0;
        s.timing.LapLists[1] = {" 0.000", " 3.000", " 3.100"};
        s.timing.Lanes[1].Laps = 2;
        s.timing.Lanes[1].Driver = 1;
    }
    QString readAll(const QString& fileName) {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    TFrmResults dialog{s, prompts};
};

TEST_F(ResultsDialog, ShowsOverallByTimeAndSortsByHeader) {
    dialog.show();
    ASSERT_EQ(dialog.ResultsView->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(1), "Bob");
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(0), "1");
    emit dialog.ResultsView->header()->sectionClicked(1); // Name
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(1), "Ann");
    EXPECT_FALSE(dialog.cmdORS->isVisible());
    dialog.PageControl->setCurrentIndex(2);
    EXPECT_TRUE(dialog.cmdORS->isVisible());
    EXPECT_EQ(dialog.LaneSel->currentText(), "Lane 1");
    EXPECT_EQ(dialog.LapView->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.LapView->topLevelItem(1)->text(1), " 3.100");
}

TEST_F(ResultsDialog, SaveAsWritesTheTabShown) {
    dialog.show();
    chosenFile = path("overall.csv");
    dialog.CmdSaveAsClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(readAll(chosenFile), QString::fromUtf8(overallResultsCsv(dialog.overallRows())));
    EXPECT_TRUE(readAll(chosenFile).startsWith("\"Posn\""));
    EXPECT_EQ(choices.back().defaultSuffix, "CSV");

    // The event log is written too: the save dialog's answer is not lost.
    s.results.ResultLog.push_back({{"1", "1st", "Bob", "5", "59.500", "5.000", "5.100", "5"}});
    dialog.show();
    dialog.PageControl->setCurrentIndex(1);
    chosenFile = path("events.csv");
    dialog.CmdSaveAsClick();
    EXPECT_EQ(readAll(chosenFile), "\"Event\",\"Posn\",\"Name\",\"Laps\",\"Time\",\"F.Lap\","
                                   "\"A.Lap\",\"Points\"\r\n"
                                   "1,\"1st\",\"Bob\",5,\"59.500\",\"5.000\",\"5.100\",5\r\n");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(errors.isEmpty());

    // A write that fails says so and the window stays.
    dialog.show();
    dialog.PageControl->setCurrentIndex(1);
    chosenFile = path("no/folder/events.csv");
    dialog.CmdSaveAsClick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();

    dialog.show();
    dialog.PageControl->setCurrentIndex(2);
    chosenFile = path("laps.csv");
    dialog.CmdSaveAsClick();
    EXPECT_TRUE(readAll(chosenFile).startsWith("\"Lap\",\"Lane 1\""));
}

TEST_F(ResultsDialog, OrsOfTheChosenLane) {
    dialog.show();
    dialog.PageControl->setCurrentIndex(2);
    chosenFile = path("lane1.txt");
    dialog.cmdORSClick();
    const QString text = readAll(chosenFile);
    EXPECT_EQ(text.count("\r\n"), 2);
    EXPECT_EQ(text.mid(28, 10), "Ann       ");
    EXPECT_EQ(text.mid(69, 9), "   3.0000");
    // A failed write is reported and the window stays.
    dialog.show();
    chosenFile = path("no/folder/x.txt");
    dialog.cmdORSClick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}
