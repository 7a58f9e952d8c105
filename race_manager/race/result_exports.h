#pragma once

#include "race/race_results.h"
#include "race/result_tables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The exports. Lines end in CR LF; the texts are in the Windows code page
// (one byte a character, '?' for a character it lacks: `replaced`, when
// given, is set when that happened). The Save functions write through a
// temporary file and return an error text, empty on success.

// Comma-separated overall results, rows in the order given (the view's).
QByteArray overallResultsCsv(const std::vector<TResultRow>& rows, bool* replaced = nullptr);
QString SaveOverallResults(const QString& fileName, const std::vector<TResultRow>& rows,
                           bool* replaced = nullptr);

// Comma-separated lap times, lap number and eight lane cells per row.
QByteArray lapTimesCsv(const std::vector<TLapRow>& rows);
QString SaveLapTimes(const QString& fileName, const std::vector<TLapRow>& rows);

// Comma-separated event log, its rows as the results window shows them.
QByteArray eventLogCsv(const std::vector<TEventRow>& rows, bool* replaced = nullptr);
QString SaveEventLog(const QString& fileName, const std::vector<TEventRow>& rows,
                     bool* replaced = nullptr);

// Fixed-column lap lines of one lane: each lap stamped with the time of day
// reached by adding the laps to msSinceMidnight. Returns an error text when a
// lap text is not a number (then `out` is not to be used).
QString orsText(const QString& name, const QStringList& lapList, qint64 msSinceMidnight,
                QByteArray& out, bool* replaced = nullptr);
QString SaveORSfile(const QString& fileName, const QString& name, const QStringList& lapList,
                    qint64 msSinceMidnight, bool* replaced = nullptr);
// Lane 1..8 of the latest session, stamped from the time of day now.
QString SaveORSfile(const QString& fileName, int lane, const TimingSession& timing,
                    const RaceResults& results, bool* replaced = nullptr);

// What is said once after an export that wrote '?' for some characters.
QString replacedCharactersNote(const QString& fileName);

QString writeWholeFile(const QString& fileName, const QByteArray& bytes);
