/*
 * Builds the rows behind the overall results and lap times tables, ready to show or export. Each
 * overall row carries display texts and the raw numbers side by side, so texts such as "N/A" never
 * take part in comparing times. Rows start in driver order, are sorted by a column that suits the
 * session, and are then numbered again from 1.
 */
#include "race/result_tables.h"

#include "timing/time_text.h"
#include "timing/timing_session.h"

#include <algorithm>

namespace {
QString timeOrNa(qint64 ms) {
    return ms == 0 ? QStringLiteral("N/A") : FormatLapTime(ms);
}

// Fills texts and sort values together, so the two cannot disagree. In the DNF and time limited
// branches the time stays 0, which makes such rows equal within their rank and leaves them in
// their earlier order.
void fillCells(TResultRow& row, const TDriverResult& r, const TSessionKind& kind) {
    row.cells[ColName] = r.Name;
    row.cells[ColLaps] = QString::number(r.Laps);
    row.laps = r.Laps;
    if (kind.timeLimited) {
        row.cells[ColTime] = "N/A";
        row.timeRank = 2;
    } else if (r.DNF) {
        row.cells[ColTime] = "DNF";
        row.timeRank = 1;
    } else {
        row.cells[ColTime] = timeOrNa(r.TotalTime);
        // A total of 0 means no time, so it ranks with "N/A", behind every DNF.
        row.timeRank = r.TotalTime == 0 ? 2 : 0;
        row.time = r.TotalTime;
    }
    const bool hasBest = r.BestLap != NoBestLap;
    row.cells[ColFLap] = hasBest ? FormatLapTime(r.BestLap) : QStringLiteral("N/A");
    row.bestLap = hasBest ? r.BestLap : 0;
    row.cells[ColALap] = timeOrNa(r.LastAverage);
    row.average = r.LastAverage;
    row.cells[ColHeats] = r.Heats == 0 ? QStringLiteral("N/A") : QString::number(r.Heats);
    row.heats = r.Heats;
    row.cells[ColPoints] = QString::number(r.PointsTotal);
    row.points = r.PointsTotal;
}

// Missing times (0) sort after every real one.
int compareTimes(qint64 a, qint64 b) {
    // Only one of the two is missing here: 0 against 5000 gives 1, so the missing one goes last.
    // Two missing times fall through and compare equal.
    if ((a == 0) != (b == 0))
        return a == 0 ? 1 : -1;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareNumbers(qint64 a, qint64 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Negative when row a goes before row b.
int compareRows(const TResultRow& a, const TResultRow& b, int column) {
    switch (column) {
    case ColPosn:
        return compareNumbers(a.cells[ColPosn].toLongLong(), b.cells[ColPosn].toLongLong());
    case ColName:
        return QString::compare(a.cells[ColName], b.cells[ColName], Qt::CaseInsensitive);
    case ColLaps:
        // The swapped arguments make larger values go first: with 12 laps in a and 10 in b this
        // compares 10 with 12 and returns -1. Heats and points do the same.
        return compareNumbers(b.laps, a.laps);
    case ColTime:
        // The rank decides first, and times are compared only within the same rank.
        if (a.timeRank != b.timeRank)
            return a.timeRank - b.timeRank;
        return compareNumbers(a.time, b.time);
    case ColFLap:
        return compareTimes(a.bestLap, b.bestLap);
    case ColALap:
        return compareTimes(a.average, b.average);
    case ColHeats:
        return compareNumbers(b.heats, a.heats);
    case ColPoints:
        return compareNumbers(b.points, a.points);
    default:
        return 0;
    }
}
} // namespace

TSessionKind sessionKind(const TimingSession& timing) {
    return {timing.IsRace != 0, timing.settings.TimeLimited != 0};
}

std::vector<TResultRow> overallRows(const RaceResults& results, const TSessionKind& kind) {
    std::vector<TResultRow> rows;
    for (int d = 1; d <= results.ResultDriverCount; ++d) {
        TResultRow row;
        row.driver = d;
        row.cells[ColSort] = QString::number(d);
        row.cells[ColPosn] = QString::number(d);
        fillCells(row, results.DriverResults[d], kind);
        rows.push_back(row);
    }
    return rows;
}

// A practice is ranked by fastest lap, a time limited race by laps and a race over a set distance
// by total time.
int defaultSortColumn(const TSessionKind& kind) {
    if (!kind.isRace)
        return ColFLap;
    return kind.timeLimited ? ColLaps : ColTime;
}

void SortResults(std::vector<TResultRow>& rows, int column) {
    // The hidden column and numbers outside the enum leave both order and numbering untouched.
    if (column <= ColSort || column >= ResultColumnCount)
        return;
    // Being stable, a sort by name followed by one by laps leaves drivers with equal laps in name
    // order.
    std::stable_sort(rows.begin(), rows.end(), [column](const TResultRow& a, const TResultRow& b) {
        return compareRows(a, b, column) < 0;
    });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].cells[ColPosn] = QString::number(i + 1);
        // Copied after the renumbering, so that sorting by position puts the new number in the
        // hidden column too.
        rows[i].cells[ColSort] = rows[i].cells[column];
    }
}

std::vector<TResultRow> DisplayOverallResults(const RaceResults& results,
                                              const TSessionKind& kind) {
    std::vector<TResultRow> rows = overallRows(results, kind);
    SortResults(rows, defaultSortColumn(kind));
    return rows;
}

std::vector<TLapRow> lapTimeRows(const LapListArray& lapLists, const LaneArray& lanes) {
    int most = 0;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        most = std::max(most, int(lanes[lane].Laps));
    std::vector<TLapRow> rows;
    rows.reserve(most);
    for (int r = 1; r <= most; ++r) {
        TLapRow row;
        row[0] = QString::number(r);
        // Entry r of a lane's list is lap r, and entry 0 is never shown. A list of 4 entries thus
        // fills laps 1 to 3, and further rows stay empty for that lane.
        for (int lane = 1; lane <= MaxLanes; ++lane)
            if (r < lapLists[lane].size())
                row[lane] = lapLists[lane].at(r);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TLapRow> DisplayLapTimes(const TimingSession& timing) {
    return lapTimeRows(timing.LapLists, timing.Lanes);
}

QStringList overallHeaders() {
    return {"Posn", "Name", "Laps", "Time", "F.Lap", "A.Lap", "Heats", "Points"};
}

QStringList eventHeaders() {
    return {"Event", "Posn", "Name", "Laps", "Time", "F.Lap", "A.Lap", "Points"};
}
