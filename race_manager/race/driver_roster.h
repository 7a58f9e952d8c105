#pragma once

#include <QString>
#include <QStringList>

// The roster of drivers (the session's DriverRoster): a driver's number is
// its 1-based position there. The results, the heat schedule and the start
// and finish dialogs all read it, so they agree on who is who. It changes
// only when the driver list dialog is confirmed (or at start-up, from
// "drivers.dat").
constexpr int MaxDrivers = 64;

int driverCount(const QStringList& roster);
// The driver's description, empty for 0 or a number outside the roster.
QString driverName(const QStringList& roster, int driver);

// Case-insensitive order of the driver list.
bool driverLess(const QString& a, const QString& b);
void sortDriverNames(QStringList& names);
// Where a new name goes in a sorted list (after equal names).
int sortedInsertPosition(const QStringList& names, const QString& name);

// Reads a driver file for the list: every name it holds, sorted (a list may
// hold more drivers than can race). Returns an error text.
QString loadDriverNames(const QString& fileName, QStringList& names);
QString tooManyDriversText();

// The drivers of a sorted list who race and get results: the first MaxDrivers.
QStringList racingDrivers(const QStringList& sortedNames);
// Said wherever a list holds more drivers than can race.
QString onlyFirstDriversRaceText(int listed);

// Start-up: the roster becomes the racing drivers of the sorted lines of
// the driver list fileName ("drivers.dat") when it exists (else it stays as it is). The returned
// text says when the file holds more than can race.
QString loadDriverRoster(QStringList& roster, const QString& fileName);
