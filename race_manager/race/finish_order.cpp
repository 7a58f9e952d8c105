/*
 * Keeps the finish dialog's rows consistent and pays out their points. The rows are preset from
 * the heat order; afterwards finishRowEnter notes a row's driver and finishRowExit uses that note
 * to swap drivers, so the enter call has to come before the exit call. awardPoints then adds to
 * the totals in RaceResults and logs each placed driver.
 */
#include "race/finish_order.h"

#include "race/result_log.h"
#include "race/settings/settings_values.h"

#include <limits>

FinishSelection presetFinishRows(const std::vector<int>& sortList2, const LaneArray& lanes,
                                 int laneCount) {
    FinishSelection rows;
    rows.fill(-1);
    for (int k = 1; k <= std::min(laneCount, 8); ++k) {
        if (int(sortList2.size()) < k)
            break;
        const int lane = sortList2[k - 1];
        // An entry that is no lane leaves the position at -1, while a lane without a driver gives
        // 0.
        if (isLane(lane))
            rows[k] = lanes[lane].Driver;
    }
    return rows;
}

void finishRowEnter(FinishSelection& rows, int position, std::array<int, 9>& EnteredDriver) {
    if (position < 1 || position > 8)
        return;
    // A row without a driver keeps its older entry, so a later exit compares with the last real
    // driver noted here.
    if (rows[position] > 0)
        EnteredDriver[position] = rows[position];
}

int finishRowExit(FinishSelection& rows, int position, const std::array<int, 9>& EnteredDriver) {
    if (position < 1 || position > 8)
        return 0;
    const int chosen = rows[position];
    if (chosen == EnteredDriver[position])
        return 0;
    // With rows 1 and 2 holding drivers 5 and 7, changing row 1 to 7 gives row 2 the 5 and returns
    // 2, so both drivers stay placed once.
    for (int other = 1; other <= 8; ++other) {
        if (other != position && rows[other] == chosen) {
            rows[other] = EnteredDriver[position];
            return other;
        }
    }
    return 0;
}

std::optional<std::uint32_t> DriverLaneColour(int driver, const LaneArray& lanes,
                                              const std::array<std::uint32_t, 8>& laneColours) {
    std::optional<std::uint32_t> colour;
    for (int lane = 1; lane <= MaxLanes; ++lane)
        if (lanes[lane].Driver == driver)
            colour = laneColours[lane - 1];
    return colour;
}

bool hasDuplicateDriver(const FinishSelection& rows) {
    // Only positive numbers count, since several rows may be unselected or hold the no-driver
    // entry.
    for (int p = 1; p <= 8; ++p)
        for (int q = p + 1; q <= 8; ++q)
            if (rows[p] > 0 && rows[p] == rows[q])
                return true;
    return false;
}

std::optional<qint32> parsePointsText(const QString& text) {
    // The same reading as the settings check, so a text the settings took is
    // one the award takes.
    const std::optional<std::int64_t> value = xlqsettings::parseInteger(text);
    if (!value || *value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*value);
}

QString awardPoints(RaceResults& results, int eventCount, const FinishSelection& rows,
                    const std::array<QString, 8>& pointTexts, const LaneArray& lanes,
                    const TSessionFacts& session) {
    std::array<qint32, 9> points{};
    // All eight texts must convert, even those of positions without a driver, before the second
    // loop changes any total.
    for (int p = 1; p <= 8; ++p) {
        const std::optional<qint32> value = parsePointsText(pointTexts[p - 1]);
        if (!value)
            return QString("'%1' is not a valid integer value").arg(pointTexts[p - 1]);
        points[p] = *value;
    }
    for (int p = 1; p <= 8; ++p) {
        const int d = rows[p];
        // The values -1 and 0 fail this test too, so such a position is neither paid nor logged.
        if (!results.hasResult(d))
            continue;
        results.DriverResults[d].PointsTotal += points[p];
        AddToResultLog(results, eventCount, p, d, points[p], lanes, session);
    }
    return {};
}
