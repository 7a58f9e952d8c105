/*
 * Turns the outcome of one position in a heat into a row of display texts for the event log. The
 * row combines the driver's recorded result with the lane driven in that heat, and its cells are
 * fixed when it is appended.
 */
#include "race/result_log.h"

#include "timing/time_text.h"

QString positionText(int position) {
    static const char* const texts[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    if (position < 1 || position > 8)
        return QString::number(position);
    return texts[position - 1];
}

void AddToResultLog(RaceResults& results, int eventCount, int position, int driver, int points,
                    const LaneArray& lanes, const TSessionFacts& session) {
    if (!results.hasResult(driver))
        return;
    const TDriverResult& r = results.DriverResults[driver];
    int lane = 0;
    // Lane stays 0 when the driver is in none of the lanes, and both laps and time then show
    // "N/A".
    for (int l = 1; l <= MaxLanes; ++l)
        if (lanes[l].Driver == driver) {
            lane = l;
            break;
        }
    TEventRow row;
    row.cells[0] = QString::number(eventCount);
    row.cells[1] = positionText(position);
    row.cells[2] = r.Name;
    row.cells[3] = lane ? QString::number(lanes[lane].Laps) : QStringLiteral("N/A");
    // The order decides the text: a time limited session shows "N/A" even for a DNF.
    if (session.timeLimited || lane == 0)
        row.cells[4] = "N/A";
    else if (r.DNF)
        row.cells[4] = "DNF";
    else if (r.TotalTime == 0)
        row.cells[4] = "N/A";
    else
        row.cells[4] = FormatLapTime(lanes[lane].LastCrossing - session.raceStartTick);
    row.cells[5] = r.BestLap == NoBestLap ? QStringLiteral("N/A") : FormatLapTime(r.BestLap);
    row.cells[6] = r.LastAverage == 0 ? QStringLiteral("N/A") : FormatLapTime(r.LastAverage);
    row.cells[7] = QString::number(points);
    results.ResultLog.push_back(row);
}
