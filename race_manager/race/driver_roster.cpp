/*
 * Turns a driver file into the sorted list whose positions are the driver numbers. One comparison,
 * driverLess, serves both the sort and the insert position, so an inserted name lands where a
 * fresh sort would leave it. A load reads the lines, sorts them and, for the roster, cuts them to
 * MaxDrivers.
 */
#include "race/driver_roster.h"

#include "race/driver_file.h"

#include <QFileInfo>

#include <algorithm>

int driverCount(const QStringList& roster) {
    return int(roster.size());
}

QString driverName(const QStringList& roster, int driver) {
    if (driver < 1 || driver > roster.size())
        return {};
    return roster.at(driver - 1);
}

bool driverLess(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void sortDriverNames(QStringList& names) {
    std::stable_sort(names.begin(), names.end(), driverLess);
}

int sortedInsertPosition(const QStringList& names, const QString& name) {
    // The binary search needs names already in driverLess order; in any other order the position
    // means nothing.
    return int(std::upper_bound(names.begin(), names.end(), name, driverLess) - names.begin());
}

QString tooManyDriversText() {
    return QString("The driver list can hold at most %1 drivers.").arg(MaxDrivers);
}

QString loadDriverNames(const QString& fileName, QStringList& names) {
    QStringList lines;
    const QString error = readDriverFile(fileName, lines);
    if (!error.isEmpty())
        return error;
    sortDriverNames(lines);
    // Assigned only after a successful read, so a failed load leaves the caller's list as it was.
    names = lines;
    return {};
}

QStringList racingDrivers(const QStringList& sortedNames) {
    return sortedNames.mid(0, MaxDrivers);
}

QString onlyFirstDriversRaceText(int listed) {
    return QString("The list holds %1 drivers; only the first %2 take part in races and results. "
                   "The others stay in the driver file.")
        .arg(listed)
        .arg(MaxDrivers);
}

QString loadDriverRoster(QStringList& roster, const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return {};
    QStringList lines;
    const QString error = loadDriverNames(fileName, lines);
    if (!error.isEmpty())
        return error;
    roster = racingDrivers(lines);
    // A notice rather than a failure: with 70 names in the file, the roster already holds the
    // first 64 and the text reports 70.
    return lines.size() > MaxDrivers ? "drivers.dat: " + onlyFirstDriversRaceText(int(lines.size()))
                                     : QString();
}
