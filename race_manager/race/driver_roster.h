#pragma once

#include <QString>
#include <QStringList>

// The one roster of drivers: a driver's number is its 1-based position here.
// The results, the heat schedule and the start and finish dialogs all read
// this list, so they agree on who is who. It changes only when the driver
// list dialog is confirmed (or at start-up, from "drivers.dat").
constexpr int MaxDrivers = 64;

extern QStringList DriverRoster;
// Item 0 of every driver drop-down: the no-driver entry.
extern QString NoneText;

int driverCount();
// The driver's description, empty for 0 or a number outside the roster.
QString driverName(int driver);

// Case-insensitive order of the driver list.
bool driverLess(const QString& a, const QString& b);
void sortDriverNames(QStringList& names);
// Where a new name goes in a sorted list (after equal names).
int sortedInsertPosition(const QStringList& names, const QString& name);

// Reads a driver file for the list: sorted, at most MaxDrivers names. Returns
// an error text; a file with too many drivers is refused whole.
QString loadDriverNames(const QString& fileName, QStringList& names);
QString tooManyDriversText();

// Start-up: the roster becomes the sorted lines of "drivers.dat" when it
// exists (else it stays as it is). A file longer than MaxDrivers keeps its
// first MaxDrivers drivers; the returned text says so.
QString loadDriverRoster();
