/*
 * Checks the results window and the files it exports. Its three tabs show the overall results, the
 * event log and the lap times, and each is filled from the session when the window is shown or the
 * tab is chosen. Save As writes the tab in front, and the ORS button writes the laps of the chosen
 * lane. A successful export closes the window and a failed one leaves it open with an error, so
 * the tests call show() again between exports.
 */
#include "ui/dialogs/dialog_test_support.h"

#include "race/result_exports.h"
#include "ui/dialogs/frm_results.h"
#include "ui/real_input.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

// Both drivers have 5 laps, so time alone decides the order: Bob with 59500 ms comes before Ann
// with 61000 ms.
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
        // Entry 0 is the start and not a lap, so three entries make two laps.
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

// The overall tab opens in finishing order. A click on a column header sorts by that column
// instead.
TEST_F(ResultsDialog, ShowsOverallByTimeAndSortsByHeader) {
    dialog.show();
    ASSERT_EQ(dialog.ResultsView->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(1), "Bob");
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(0), "1");
    // Emits the header's own signal, which is what a click on the Name column would lead to.
    emit dialog.ResultsView->header()->sectionClicked(1); // Name
    EXPECT_EQ(dialog.ResultsView->topLevelItem(0)->text(1), "Ann");
    // The ORS button belongs to the lap tab, index 2, and is hidden on the overall tab.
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
    // Compares the file with the export of the rows on show, so the file has to follow what the
    // window displays.
    EXPECT_EQ(readAll(chosenFile), QString::fromUtf8(overallResultsCsv(dialog.overallRows())));
    EXPECT_TRUE(readAll(chosenFile).startsWith("\"Posn\""));
    EXPECT_EQ(choices.back().defaultSuffix, "CSV");

    // The event log is written too: the save dialog's answer is not lost.
    s.results.ResultLog.push_back({{"1", "1st", "Bob", "5", "59.500", "5.000", "5.100", "5"}});
    dialog.show();
    dialog.PageControl->setCurrentIndex(1);
    chosenFile = path("events.csv");
    dialog.CmdSaveAsClick();
    // Text cells are quoted and whole numbers are not. Times count as text, which keeps their
    // trailing zeros: "59.500".
    EXPECT_EQ(readAll(chosenFile), "\"Event\",\"Posn\",\"Name\",\"Laps\",\"Time\",\"F.Lap\","
                                   "\"A.Lap\",\"Points\"\r\n"
                                   "1,\"1st\",\"Bob\",5,\"59.500\",\"5.000\",\"5.100\",5\r\n");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(errors.isEmpty());

    // A write that fails says so and the window stays.
    dialog.show();
    dialog.PageControl->setCurrentIndex(1);
    // The folder does not exist, so the file cannot be created.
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

// The ORS file has fixed columns, so the checks cut it at character offsets and not at separators.
TEST_F(ResultsDialog, OrsOfTheChosenLane) {
    dialog.show();
    dialog.PageControl->setCurrentIndex(2);
    chosenFile = path("lane1.txt");
    dialog.cmdORSClick();
    const QString text = readAll(chosenFile);
    // One line for each of the two laps of lane 1. The start entry gives no line.
    EXPECT_EQ(text.count("\r\n"), 2);
    // The name is padded with spaces to ten characters.
    EXPECT_EQ(text.mid(28, 10), "Ann       ");
    // The time is right-aligned in nine characters with four decimals, so " 3.000" becomes three
    // spaces and "3.0000".
    EXPECT_EQ(text.mid(69, 9), "   3.0000");
    // A failed write is reported and the window stays.
    dialog.show();
    chosenFile = path("no/folder/x.txt");
    dialog.cmdORSClick();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}

// A ten-minute practice at half-second laps runs to four-digit lap numbers,
// and a lane may hold a lap of many minutes: every entry shows whole.
TEST_F(ResultsDialog, LapTimesShowWholeHoweverLong) {
    s.timing.IsRace = 0;
    // Starts with the entry for the start, so lap 1200 has index 1200 in the list but stands in
    // row 1199 of the view.
    s.timing.LapLists[1] = {" 0.000"};
    for (int lap = 1; lap <= 1200; ++lap)
        s.timing.LapLists[1].push_back(" 0.500");
    s.timing.Lanes[1].Laps = 1200;
    s.timing.LapLists[2] = {" 0.000", " 1234.567", " 99999.999"};
    s.timing.Lanes[2].Laps = 2;
    ASSERT_TRUE(realinput::showWindow(&dialog));
    QTabBar* tabs = dialog.PageControl->tabBar();
    realinput::click(tabs, tabs->tabRect(2).center());
    ASSERT_EQ(dialog.PageControl->currentIndex(), 2);

    QTreeWidget* view = dialog.LapView;
    ASSERT_EQ(view->topLevelItemCount(), 1200);
    const QFontMetrics metrics = view->fontMetrics();
    // Column 0 is the lap number and column n is lane n. The entries are the longest text of each
    // column, with " 0.500" for lane 1.
    const struct {
        int row, column;
        QString text;
    } widest[] = {
        {1199, 0, "1200"}, {1199, 1, " 0.500"}, {0, 2, " 1234.567"}, {1, 2, " 99999.999"}};
    for (const auto& entry : widest) {
        SCOPED_TRACE(entry.text.toStdString());
        ASSERT_EQ(view->topLevelItem(entry.row)->text(entry.column), entry.text);
        const QModelIndex index = view->model()->index(entry.row, entry.column);
        EXPECT_GE(view->columnWidth(entry.column), metrics.horizontalAdvance(entry.text));
        // The item's own measure, with the style's margins, is what decides
        // whether its text is cut.
        EXPECT_GE(view->columnWidth(entry.column), view->sizeHintForIndex(index).width());
    }

    // A short session afterwards goes back to the usual widths.
    s.timing.LapLists = {};
    // Assigned after the lists are cleared, or the long times of lane 2 would still be there to
    // widen its column.
    s.timing.LapLists[1] = {" 0.000", " 3.000"};
    s.timing.Lanes[1].Laps = 1;
    s.timing.Lanes[2].Laps = 0;
    // Going to another tab and back makes the lap tab fill again. A click on the tab already in
    // front changes nothing.
    realinput::click(tabs, tabs->tabRect(0).center());
    realinput::click(tabs, tabs->tabRect(2).center());
    EXPECT_EQ(view->topLevelItemCount(), 1);
    EXPECT_EQ(view->columnWidth(0), 30);
    EXPECT_EQ(view->columnWidth(2), 49);
}

// A name the Windows code page cannot hold is written with '?': the export
// says so once, after writing, and an export without such a name says nothing.
TEST_F(ResultsDialog, AnExportThatWritesQuestionMarksSaysSoOnce) {
    s.DriverRoster = {QString::fromUtf8("中村 Aki"), QString::fromUtf8("Zoë")};
    InitResults(s.results, s.DriverRoster);
    dialog.show();
    chosenFile = path("overall.csv");
    dialog.CmdSaveAsClick();
    // Each of the two characters that do not fit gives one question mark, and the rest of the name
    // is kept.
    EXPECT_TRUE(readAll(chosenFile).contains("\"?? Aki\""));
    EXPECT_EQ(messages, QStringList{replacedCharactersNote(chosenFile)});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.front(), "overall.csv is written in the Windows code page, which lacks "
                                "some of the characters of the results: each of them was "
                                "written as \"?\".");

    // Zoë on lane 1 fits the code page; the first driver does not.
    messages.clear();
    // The ORS export holds the chosen lane's driver alone. With Zoë on lane 1 the other name is
    // not written, so there is nothing to report.
    s.timing.Lanes[1].Driver = 2;
    dialog.show();
    dialog.PageControl->setCurrentIndex(2);
    chosenFile = path("lane1.txt");
    dialog.cmdORSClick();
    EXPECT_TRUE(messages.isEmpty());
    s.timing.Lanes[1].Driver = 1;
    dialog.show();
    dialog.PageControl->setCurrentIndex(2);
    dialog.cmdORSClick();
    // The list was cleared above, so this one message comes from the second ORS export.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(errors.isEmpty());
}
