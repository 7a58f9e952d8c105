/*
 * Checks how the lane data of a session become driver totals, a heat order, event rows, lap tables
 * and export files. InitResults makes one record per roster name, numbered from 1, and
 * UpdateResults adds a session's lanes to the records of their drivers, so it needs InitResults
 * first. DisplayOverallResults then turns the records into text rows, which the sorting and the
 * CSV writer take over. Times are in milliseconds, and a driving time is the last crossing less
 * the session's start. The export tests compare whole files or fixed byte columns, since other
 * programs depend on the exact layout.
 */
#include "race/driver_results.h"

#include "common/testing/file_size_limit.h"
#include "race/race_test_support.h"
#include "race/result_exports.h"
#include "race/result_log.h"
#include "race/result_tables.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Exports : public RaceFixture {};
class Results : public RaceFixture {};
// A fixture that cannot be opened reads as empty bytes, which cannot match an export that has
// content.
QByteArray fixture(const char* name) {
    QFile file(QString(FIXTURES_DIR) + "/race/" + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The last crossing is a clock value and not a duration, which is why callers write 1000 + 50000
// for 50 seconds of driving after a start at 1000.
TLaneData lane(int driver, int laps, qint64 lastCrossing, bool finished, qint64 best = NoBestLap,
               qint64 average = 0, int falseStart = 0) {
    TLaneData l;
    l.Driver = quint8(driver);
    l.Laps = laps;
    l.LastCrossing = lastCrossing;
    l.Finished = finished ? 1 : 0;
    l.BestLap = best;
    l.AverageLap = average;
    l.FalseStartFlag = quint8(falseStart);
    return l;
}

// Lanes without a driver count as finished, so what a test sees comes from the lanes it fills in
// itself.
LaneArray noLanes() {
    LaneArray lanes{};
    for (TLaneData& l : lanes)
        l.Finished = 1;
    return lanes;
}

TSessionFacts lapRace(qint64 start = 1000, bool multiple = false) {
    // In order: race or practice, time limit or lap count, start tick, false-start penalty in
    // milliseconds, and one power output per lane.
    return {true, false, start, 5000, multiple};
}

QStringList names(const std::vector<TResultRow>& rows) {
    QStringList out;
    for (const TResultRow& row : rows)
        out << row.cells[ColName];
    return out;
}
} // namespace

TEST_F(Results, InitCutsNamesAndEmptyRosterGivesNoRows) {
    InitResults(s.results, {"A driver with a very long description", "Bob"});
    EXPECT_EQ(s.results.ResultDriverCount, 2);
    // The name is cut after 20 characters.
    EXPECT_EQ(s.results.DriverResults[1].Name, "A driver with a very");
    EXPECT_EQ(s.results.DriverResults[1].BestLap, NoBestLap);
    InitResults(s.results, QStringList{});
    EXPECT_TRUE(overallRows(s.results, {true, false}).empty());
}

TEST_F(Results, TwoHeatsWithFalseStartPenalties) {
    InitResults(s.results, {"Ann", "Bob"});
    LaneArray heat = noLanes();
    heat[1] = lane(1, 5, 1000 + 50000, true, 9000, 10000, 1);
    heat[2] = lane(2, 5, 1000 + 52000, true, 9500, 10400);
    UpdateResults(s.results, heat, lapRace());
    // The drivers change lanes for the second heat, so right totals show that results follow the
    // driver number and not the lane.
    heat[1] = lane(2, 5, 1000 + 51000, true, 9100, 10200);
    heat[2] = lane(1, 5, 1000 + 49000, true, 8800, 9800);
    UpdateResults(s.results, heat, lapRace());
    EXPECT_EQ(s.results.DriverResults[1].TotalTime, 50000 + 5000 + 49000);
    EXPECT_EQ(s.results.DriverResults[2].TotalTime, 52000 + 51000);
    EXPECT_EQ(s.results.DriverResults[1].Heats, 2);
    EXPECT_EQ(s.results.DriverResults[1].Laps, 10);
    // The best lap is the lowest over both heats, 8800 against 9000, while the average is simply
    // replaced by that of the latest heat.
    EXPECT_EQ(s.results.DriverResults[1].BestLap, 8800);
    EXPECT_EQ(s.results.DriverResults[1].LastAverage, 9800);

    // With one power output per lane the power cut was the penalty.
    InitResults(s.results, {"Ann"});
    heat = noLanes();
    heat[1] = lane(1, 5, 1000 + 50000, true, 9000, 10000, 1);
    UpdateResults(s.results, heat, lapRace(1000, true));
    EXPECT_EQ(s.results.DriverResults[1].TotalTime, 50000);
}

TEST_F(Results, TimeLimitedFalseStartCostsLaps) {
    InitResults(s.results, {"Ann"});
    LaneArray heat = noLanes();
    heat[1] = lane(1, 20, 1000 + 120000, false, 5000, 6000, 1);
    UpdateResults(s.results, heat, {true, true, 1000, 5000, false});
    // Under a time limit the penalty is paid in laps, one for each second: 5000 ms takes 5 from 20
    // and leaves 15.
    EXPECT_EQ(s.results.DriverResults[1].Laps, 15);
    EXPECT_EQ(s.results.DriverResults[1].TotalTime, 0);
    // The lane is still running when the time limit ends the race. That is the normal end there,
    // so it is not a DNF.
    EXPECT_FALSE(s.results.DriverResults[1].DNF);
}

TEST_F(Results, UnfinishedDriverIsDnfAndSortsLast) {
    InitResults(s.results, {"Ann", "Bob", "Cy", "Dee"});
    LaneArray heat = noLanes();
    heat[1] = lane(1, 3, 1000 + 30000, false);         // did not finish
    heat[2] = lane(2, 5, 1000 + 83456, true, 9000, 1); // 01.23.456
    heat[3] = lane(3, 5, 1000 + 5123, true, 900, 1);   // 05.123
    heat[4] = lane(4, 0, 0, false);                    // never crossed
    UpdateResults(s.results, heat, lapRace());
    EXPECT_TRUE(s.results.DriverResults[1].DNF);
    // Subtracting the start from a crossing of 0 would give -1000.
    EXPECT_EQ(s.results.DriverResults[4].TotalTime, 0); // no start time taken off
    const auto rows = DisplayOverallResults(s.results, {true, false});
    EXPECT_EQ(names(rows), (QStringList{"Cy", "Bob", "Ann", "Dee"}));
    EXPECT_EQ(rows[0].cells[ColTime], "05.123");
    // 83456 ms is 1 minute, 23 seconds and 456 thousandths. The minutes are left out when they are
    // zero, as in 05.123.
    EXPECT_EQ(rows[1].cells[ColTime], "01.23.456");
    EXPECT_EQ(rows[2].cells[ColTime], "DNF");
    EXPECT_EQ(rows[0].cells[ColPosn], "1");
    EXPECT_EQ(rows[3].cells[ColPosn], "4");
}

TEST_F(Results, PracticeEndedWithLanesRunningIsNoDnf) {
    InitResults(s.results, {"Ann", "Bob"});
    LaneArray practice = noLanes();
    practice[1] = lane(1, 7, 1000 + 70000, false, 9000, 10000);
    practice[2] = lane(2, 6, 1000 + 66000, false, 9500, 11000);
    // The first flag marks a practice. It is stopped while lanes are running, so an unfinished
    // lane says nothing about the driver.
    UpdateResults(s.results, practice, {false, false, 1000, 5000, false});
    EXPECT_FALSE(s.results.DriverResults[1].DNF);
    EXPECT_FALSE(s.results.DriverResults[2].DNF);
    EXPECT_EQ(s.results.DriverResults[1].Laps, 7) << "practice laps still count";
    EXPECT_EQ(s.results.DriverResults[2].BestLap, 9500);

    // The race that follows: Ann finishes, Bob does not.
    LaneArray race = noLanes();
    race[1] = lane(1, 5, 2000 + 50000, true, 8800, 9800);
    race[2] = lane(2, 3, 2000 + 40000, false, 9300, 10100);
    // The start passed here must be the one the crossings were built on; with 1000 instead of 2000
    // each driving time would be a second too long.
    UpdateResults(s.results, race, lapRace(2000));
    EXPECT_FALSE(s.results.DriverResults[1].DNF);
    EXPECT_TRUE(s.results.DriverResults[2].DNF);
    const auto rows = DisplayOverallResults(s.results, {true, false});
    EXPECT_EQ(names(rows), (QStringList{"Ann", "Bob"}));
    EXPECT_NE(rows[0].cells[ColTime], "DNF");
    EXPECT_EQ(rows[1].cells[ColTime], "DNF");
}

TEST_F(Results, SortsByValueNotText) {
    InitResults(s.results, {"Ann", "Bob", "Cy"});
    // The values are chosen so that text order would be wrong: "01.01.000" sorts before "59.500"
    // although it is the longer lap, and "100" sorts before "9".
    s.results.DriverResults[1].BestLap = 61000; // 01.01.000
    s.results.DriverResults[2].BestLap = 59500; // 59.500
    s.results.DriverResults[1].Laps = 9;
    s.results.DriverResults[2].Laps = 100;
    s.results.DriverResults[3].Laps = 10;
    s.results.DriverResults[1].PointsTotal = 12;
    s.results.DriverResults[3].PointsTotal = 5;
    // Practice: by fastest lap, no lap last.
    auto rows = DisplayOverallResults(s.results, {false, false});
    EXPECT_EQ(names(rows), (QStringList{"Bob", "Ann", "Cy"}));
    EXPECT_EQ(rows[2].cells[ColFLap], "N/A");
    // Laps go down, and a second click does not turn the order round.
    SortResults(rows, ColLaps);
    EXPECT_EQ(names(rows), (QStringList{"Bob", "Cy", "Ann"}));
    SortResults(rows, ColLaps);
    EXPECT_EQ(names(rows), (QStringList{"Bob", "Cy", "Ann"}));
    SortResults(rows, ColPoints);
    // Points go down from 12 through 5 to 0, whereas names go up.
    EXPECT_EQ(names(rows), (QStringList{"Ann", "Cy", "Bob"}));
    SortResults(rows, ColName);
    EXPECT_EQ(names(rows), (QStringList{"Ann", "Bob", "Cy"}));
    std::vector<TResultRow> none;
    SortResults(none, ColTime);
    EXPECT_TRUE(none.empty());
    // A time-limited race sorts by laps.
    EXPECT_EQ(names(DisplayOverallResults(s.results, {true, true})),
              (QStringList{"Bob", "Cy", "Ann"}));
}

TEST_F(Results, HeatOrderFinishedByTimeThenByLaps) {
    LaneArray heat = noLanes();
    heat[1] = lane(1, 10, 1000 + 61000, true);
    heat[2] = lane(2, 9, 1000 + 58000, false);
    heat[3] = lane(3, 10, 1000 + 59500, true);
    CalcHeatWinner(s.results, heat, lapRace());
    // Drivers 3 and 1 finished, 59500 before 61000. Driver 2 crossed last at 58000 but did not
    // finish, so the shorter time does not help.
    EXPECT_EQ(s.results.SortList2, (std::vector<int>{3, 1, 2}));
    // Beyond 83 minutes a finished lane still ranks before an unfinished one.
    heat[1].LastCrossing = 1000 + 6000000;
    CalcHeatWinner(s.results, heat, lapRace());
    EXPECT_EQ(s.results.SortList2, (std::vector<int>{3, 1, 2}));
    // Time-limited: laps, then who got there first.
    heat[1] = lane(1, 10, 900, false);
    heat[2] = lane(2, 10, 800, false);
    heat[3] = lane(3, 11, 950, false);
    CalcHeatWinner(s.results, heat, {true, true, 0, 5000, false});
    // Driver 3 leads with 11 laps; the other two have 10 each, and the crossing at 800 beats the
    // one at 900.
    EXPECT_EQ(s.results.SortList2, (std::vector<int>{3, 2, 1}));
    CalcHeatWinner(s.results, noLanes(), lapRace());
    EXPECT_TRUE(s.results.SortList2.empty());
}

TEST_F(Results, EventLogRows) {
    InitResults(s.results, {"Ann", "Bob", "Cy"});
    LaneArray heat = noLanes();
    // Drivers 1 and 2 are on lanes 2 and 3, so a log row has to find the lane by its driver and
    // cannot use the driver number as the lane.
    heat[2] = lane(1, 5, 1000 + 83456, true, 9000, 10000);
    heat[3] = lane(2, 3, 1000 + 40000, false);
    UpdateResults(s.results, heat, lapRace());
    // Counting first lets the checks address the new rows whatever the log already holds.
    const size_t before = s.results.ResultLog.size();
    AddToResultLog(s.results, s.heats.EventCount, 1, 1, 5, heat, lapRace());
    AddToResultLog(s.results, s.heats.EventCount, 2, 2, 3, heat, lapRace());
    AddToResultLog(s.results, s.heats.EventCount, 3, 3, 2, heat, lapRace()); // drove no lane
    ASSERT_EQ(s.results.ResultLog.size(), before + 3);
    const auto& first = s.results.ResultLog[before].cells;
    // After the event number in cell 0 come place, name, laps, time, fastest lap, average lap and
    // points.
    EXPECT_EQ(first[1], "1st");
    EXPECT_EQ(first[2], "Ann");
    EXPECT_EQ(first[3], "5");
    EXPECT_EQ(first[4], "01.23.456");
    EXPECT_EQ(first[5], "09.000");
    EXPECT_EQ(first[6], "10.000");
    EXPECT_EQ(first[7], "5");
    EXPECT_EQ(s.results.ResultLog[before + 1].cells[4], "DNF");
    // A driver without a lane has no figures to show, which differs from the DNF of one who drove
    // and did not finish.
    EXPECT_EQ(s.results.ResultLog[before + 2].cells[3], "N/A");
    EXPECT_EQ(s.results.ResultLog[before + 2].cells[4], "N/A");
}

TEST_F(Results, LapRowsBeyond255Laps) {
    std::array<QStringList, MaxLanes + 1> lists;
    LaneArray lanes = noLanes();
    // The first entry belongs to the crossing that starts lap 1 and is not a lap time, so a list
    // has one entry more than its laps.
    lists[1] << " 0.000";
    for (int i = 0; i < 300; ++i)
        lists[1] << " 3.000";
    // 300 does not fit in a byte; a row counter of that size would start again at 0 after 255.
    lanes[1].Laps = 300;
    lists[2] << " 0.000"
             << " 3.100";
    lanes[2].Laps = 2;
    const auto rows = lapTimeRows(lists, lanes);
    ASSERT_EQ(rows.size(), 300u);
    EXPECT_EQ(rows[299][0], "300");
    EXPECT_EQ(rows[299][1], " 3.000");
    EXPECT_EQ(rows[0][2], " 3.100");
    // Lane 2 reports two laps but its list holds one lap time, so the second row leaves that cell
    // empty instead of reading past the list.
    EXPECT_EQ(rows[1][2], "");
    const QByteArray csv = lapTimesCsv(rows);
    // One line end for each of the 300 rows and one for a further line.
    EXPECT_EQ(csv.count("\r\n"), 301);
}

TEST_F(Exports, OverallResultsMatchHandWrittenFile) {
    // The quotes in the second name make the file show how the writer escapes them.
    InitResults(s.results, {"Bob", "Al \"Ace\"", "Cy"});
    TDriverResult& bob = s.results.DriverResults[1];
    bob.Laps = 10, bob.TotalTime = 65123, bob.BestLap = 5123, bob.LastAverage = 6512;
    bob.Heats = 2, bob.PointsTotal = 8;
    TDriverResult& al = s.results.DriverResults[2];
    // Laps are equal, so the shorter time puts this driver ahead of Bob in the file.
    al.Laps = 10, al.TotalTime = 61000, al.BestLap = 5000, al.LastAverage = 6100;
    al.Heats = 2, al.PointsTotal = 10;
    TDriverResult& cy = s.results.DriverResults[3];
    cy.Laps = 7, cy.DNF = true, cy.Heats = 1;
    const auto rows = DisplayOverallResults(s.results, {true, false});
    QTemporaryDir dir;
    const QString fileName = dir.filePath("results.csv");
    ASSERT_EQ(SaveOverallResults(fileName, rows), QString());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixture("overall_expected.csv"));
}

TEST_F(Exports, LapTimesMatchHandWrittenFile) {
    std::array<QStringList, MaxLanes + 1> lists;
    LaneArray lanes = noLanes();
    lists[1] = {" 0.000", " 10.000", " 9.500", " 9.750"};
    lanes[1].Laps = 3;
    lists[2] = {" 0.000", " 11.250", " 10.125"};
    // Three laps are claimed but two times are listed, so the third row has a gap for this lane.
    lanes[2].Laps = 3;
    QTemporaryDir dir;
    const QString fileName = dir.filePath("laps.csv");
    ASSERT_EQ(SaveLapTimes(fileName, lapTimeRows(lists, lanes)), QString());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixture("laptimes_expected.csv"));
}

TEST_F(Exports, OrsMatchesHandWrittenFileAndPassesMidnight) {
    const QStringList laps{" 0.000", " 12.345", " 12.345", " 12.345"};
    // 14:05:09 in milliseconds since midnight, less three laps of 12345 ms, so the third lap ends
    // exactly at 14:05:09.
    const qint64 start = 14 * 3600000 + 5 * 60000 + 9000 - 3 * 12345;
    QTemporaryDir dir;
    const QString fileName = dir.filePath("lane.txt");
    ASSERT_EQ(SaveORSfile(fileName, "Car 7", laps, start), QString());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixture("ors_expected.txt"));

    QByteArray out;
    // 86390000 ms is 23:59:50. Laps of 7 seconds end at 23:59:57 and 24:00:04: the hour counts on
    // past 23 instead of going back to 00.
    ASSERT_EQ(orsText("A driver name", {" 0.000", " 7.000", " 7.000"}, 86390000, out), QString());
    const QList<QByteArray> lines = out.split('\n');
    EXPECT_EQ(lines[0].mid(14, 8), "23:59:57");
    EXPECT_EQ(lines[1].mid(14, 8), "24:00:04");
    EXPECT_EQ(lines[0].mid(28, 10), "A driver n");
    // Fewer than two entries: an empty file.
    ASSERT_EQ(orsText("x", {" 0.000"}, 0, out), QString());
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(Exports, ColumnsHoldByByteWhateverTheName) {
    // Accents take one byte each in the Windows code page; a character it
    // lacks is one '?'.
    const QStringList laps{" 0.000", " 12.345"};
    struct Case {
        QString name;
        QByteArray field;
        bool replaced; // a '?' stands for a character
    };
    // The flag reports a real replacement: question marks typed in the name do not set it, nor
    // does a character that the cut to ten removes. The emoji is two UTF-16 units but still
    // becomes a single '?'.
    const std::vector<Case> cases{
        {QString::fromUtf8("Ñoño, Juan"), "\xD1o\xF1o, Juan", false},
        {QString::fromUtf8("Zoë 😀 Li"), "Zo\xEB ? Li  ", true},
        {QString::fromUtf8("中村"), "??        ", true},
        {QString::fromUtf8("Who? What?"), "Who? What?", false},
        {QString::fromUtf8("Ten chars.中"), "Ten chars.", false}, // cut before it
    };
    for (const Case& c : cases) {
        QByteArray out;
        bool replaced = false;
        ASSERT_EQ(orsText(c.name, laps, 0, out, &replaced), QString());
        EXPECT_EQ(replaced, c.replaced) << c.name.toStdString();
        EXPECT_EQ(out.size(), 80) << "78 columns and CR LF";
        // The field is ten bytes, padded with spaces. An accent written as two UTF-8 bytes would
        // push the lap number and time out of their columns.
        EXPECT_EQ(out.mid(28, 10), c.field);
        EXPECT_EQ(out.mid(55, 4), "   1") << "the lap number in its place";
        EXPECT_EQ(out.mid(69, 9), "  12.3450");
    }

    InitResults(s.results, {QString::fromUtf8("Ñoño \"el Rápido\""), QString::fromUtf8("Ивa")});
    bool replaced = false;
    const QByteArray overall =
        overallResultsCsv(DisplayOverallResults(s.results, {true, false}), &replaced);
    EXPECT_TRUE(overall.contains(",\"\xD1o\xF1o \"\"el R\xE1pido\"\"\",")) << overall.toStdString();
    EXPECT_TRUE(overall.contains(",\"??a\",")) << overall.toStdString();
    EXPECT_TRUE(replaced);
    // Cleared so that the next check reports on the event log alone, whose accents all exist in
    // the code page.
    replaced = false;
    const QByteArray events =
        eventLogCsv({{{"1", "1st", QString::fromUtf8("Ñoño"), "", "", "", "", "5"}}}, &replaced);
    EXPECT_FALSE(replaced);
    // Event number, laps and points are written bare and the other cells in quotes, so empty laps
    // leave nothing between the commas while empty times leave a pair of quotes.
    EXPECT_TRUE(events.endsWith("1,\"1st\",\"\xD1o\xF1o\",,\"\",\"\",\"\",5\r\n"));
}

TEST_F(Exports, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("events.csv");
    const std::vector<TEventRow> one{{{"1", "1st", "Bob", "5", "1.000", "1.000", "1.000", "5"}}};
    ASSERT_EQ(SaveEventLog(fileName, one), QString());
    std::vector<TEventRow> many(2000, one.front());
    // 2000 rows need far more than 4096 bytes, so the write breaks off partway.
    const QString error = underFileSizeLimit(4096, [&] { return SaveEventLog(fileName, many); });
    EXPECT_TRUE(error.startsWith("Cannot write")) << error.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Writing straight over the old file would have lost its row before the failure showed; the
    // old content has to stay until the new is complete.
    EXPECT_EQ(file.readAll(), eventLogCsv(one));
}

TEST_F(Exports, BadLapTextAndUnwritableFileAreReported) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("lane.txt");
    EXPECT_FALSE(SaveORSfile(fileName, "x", {" 0.000", "abc"}, 0).isEmpty());
    // The lap text is checked before the file is created, so a bad one leaves no partial file
    // behind.
    EXPECT_FALSE(QFile::exists(fileName));
    EXPECT_FALSE(SaveLapTimes(dir.filePath("no/such/dir/x.csv"), {}).isEmpty());
}
