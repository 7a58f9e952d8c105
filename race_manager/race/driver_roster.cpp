#include "race/driver_roster.h"

#include "race/driver_file.h"
#include "race/race_paths.h"

#include <QFileInfo>

#include <algorithm>

QStringList DriverRoster;
QString NoneText = QStringLiteral("<None>");

int driverCount() {
    return int(DriverRoster.size());
}

QString driverName(int driver) {
    if (driver < 1 || driver > DriverRoster.size())
        return {};
    return DriverRoster.at(driver - 1);
}

bool driverLess(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void sortDriverNames(QStringList& names) {
    std::stable_sort(names.begin(), names.end(), driverLess);
}

int sortedInsertPosition(const QStringList& names, const QString& name) {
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
    if (lines.size() > MaxDrivers)
        return QString("%1 holds %2 drivers. %3")
            .arg(QFileInfo(fileName).fileName())
            .arg(lines.size())
            .arg(tooManyDriversText());
    sortDriverNames(lines);
    names = lines;
    return {};
}

QString loadDriverRoster() {
    const QString fileName = driversFilePath();
    if (!QFileInfo::exists(fileName))
        return {};
    QStringList lines;
    const QString error = readDriverFile(fileName, lines);
    if (!error.isEmpty())
        return error;
    QString warning;
    if (lines.size() > MaxDrivers) {
        warning = QString("drivers.dat holds %1 drivers; only the first %2 are used.")
                      .arg(lines.size())
                      .arg(MaxDrivers);
        lines = lines.mid(0, MaxDrivers);
    }
    sortDriverNames(lines);
    DriverRoster = lines;
    return warning;
}
