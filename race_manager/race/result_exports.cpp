/*
 * Turns result rows and lap lists into bytes and writes them to files. The CSV exports build rows
 * of text that lines() encodes, while orsText lays out fixed-width records itself; both end in
 * writeWholeFile. The save functions return an error text, empty on success. The optional replaced
 * flag is raised but never cleared here, so a caller has to start it at false.
 */
#include "race/result_exports.h"

#include "common/cp1252.h"
#include "common/safe_save.h"
#include "timing/timing_session.h"

#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {
QString quoted(const QString& text) {
    QString doubled = text;
    // A quote inside a cell is doubled, or a CSV reader would take it as the end of the cell.
    doubled.replace('"', "\"\"");
    return '"' + doubled + '"';
}

// The text in the Windows code page; notes in *replaced when a character
// the code page lacks became '?'.
QByteArray encoded(const QString& text, bool* replaced) {
    QByteArray bytes = toCp1252(text);
    // Comparing the counts tells a substituted character from a question mark that was in the text
    // already.
    if (replaced && bytes.count('?') != text.count('?'))
        *replaced = true;
    return bytes;
}

// Printf-style "%-W.Ps" and "%W.Ps" on the bytes of the written text, so
// that every column starts at its byte whatever the name holds.
QByteArray leftField(const QByteArray& bytes, int width) {
    // The cut and the padding together make exactly width bytes; a longer value would push the
    // later columns out of place.
    return bytes.left(width).leftJustified(width);
}
QByteArray rightField(const QString& text, int width) {
    return toCp1252(text).left(width).rightJustified(width);
}

QByteArray twoDigits(qint64 value) {
    return QByteArray::number(value).rightJustified(2, '0');
}

QByteArray spaces(int count) {
    return QByteArray(count, ' ');
}

// The exports are read by programs that take one byte for one character (in
// the Windows code page): a name with accents keeps its columns, and one the
// code page cannot hold shows '?' where such characters stand.
QByteArray lines(const QStringList& rows, bool* replaced = nullptr) {
    QByteArray bytes;
    for (const QString& row : rows)
        bytes += encoded(row, replaced) + "\r\n";
    return bytes;
}

QString quotedRow(const QStringList& titles) {
    QStringList cells;
    for (const QString& title : titles)
        cells << quoted(title);
    return cells.join(',');
}
} // namespace

QString writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    const QString reason = saveFileSafely(fileName, bytes);
    if (!reason.isEmpty())
        return QString("Cannot write %1: %2").arg(fileName, reason);
    return {};
}

QByteArray overallResultsCsv(const std::vector<TResultRow>& rows, bool* replaced) {
    QStringList text{quotedRow(overallHeaders())};
    for (const TResultRow& row : rows) {
        const auto& c = row.cells;
        // Position, laps, heats and points go out bare; the name is quoted because a comma in it
        // would otherwise split the cell.
        text << QStringList{c[ColPosn],         quoted(c[ColName]), c[ColLaps],  quoted(c[ColTime]),
                            quoted(c[ColFLap]), quoted(c[ColALap]), c[ColHeats], c[ColPoints]}
                    .join(',');
    }
    return lines(text, replaced);
}

QString SaveOverallResults(const QString& fileName, const std::vector<TResultRow>& rows,
                           bool* replaced) {
    return writeWholeFile(fileName, overallResultsCsv(rows, replaced));
}

QByteArray lapTimesCsv(const std::vector<TLapRow>& rows) {
    QStringList titles{"Lap"};
    for (int lane = 1; lane <= MaxLanes; ++lane)
        titles << QString("Lane %1").arg(lane);
    QStringList text{quotedRow(titles)};
    for (const TLapRow& row : rows)
        text << QStringList(row.begin(), row.end()).join(',');
    return lines(text);
}

QString SaveLapTimes(const QString& fileName, const std::vector<TLapRow>& rows) {
    return writeWholeFile(fileName, lapTimesCsv(rows));
}

QByteArray eventLogCsv(const std::vector<TEventRow>& rows, bool* replaced) {
    QStringList text{quotedRow(eventHeaders())};
    for (const TEventRow& row : rows) {
        // The cells are in the order Event, Posn, Name, Laps, Time, F.Lap, A.Lap, Points; the
        // first, the laps and the points go out bare.
        const auto& c = row.cells;
        text << QStringList{c[0],         quoted(c[1]), quoted(c[2]), c[3],
                            quoted(c[4]), quoted(c[5]), quoted(c[6]), c[7]}
                    .join(',');
    }
    return lines(text, replaced);
}

QString SaveEventLog(const QString& fileName, const std::vector<TEventRow>& rows, bool* replaced) {
    return writeWholeFile(fileName, eventLogCsv(rows, replaced));
}

QString orsText(const QString& name, const QStringList& lapList, qint64 msSinceMidnight,
                QByteArray& out, bool* replaced) {
    QByteArray text;
    // The name's first ten characters are written, one byte each.
    const QList<uint> points = name.toUcs4();
    const QString written = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()),
                                              std::min<qsizetype>(points.size(), 10));
    bool nameReplaced = false;
    const QByteArray nameBytes = encoded(written, &nameReplaced);
    qint64 t = msSinceMidnight;
    // Element 0 is skipped, so lapList[1] is written as lap 1.
    for (qsizetype i = 1; i < lapList.size(); ++i) {
        const QString lap = lapList.at(i);
        bool ok = false;
        const double seconds = lap.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || std::fabs(seconds) > 1e12)
            return QString("'%1' is not a valid floating point value").arg(lap);
        // t is a running clock: from 36000000 (10:00:00) a lap of 5.250 leads to 36005250, written
        // as 10:00:05. The fraction stays in t, so dropping it from the text does not add up over
        // the laps.
        t += qint64(std::nearbyint(seconds * 1000.0));
        const qint64 h = t / 3600000, m = (t % 3600000) / 60000, s = (t % 60000) / 1000;
        // With two-digit hours a record is 78 bytes plus CR LF. Changing one width moves every
        // field after it.
        text += leftField("XLQ 2001", 10) + spaces(4) + twoDigits(h) + ':' + twoDigits(m) + ':' +
                twoDigits(s) + spaces(6) + leftField(nameBytes, 10) + spaces(4) +
                leftField("v1.03", 10) + spaces(3) + rightField(QString::number(i), 4) +
                spaces(10) + rightField(lap, 8) + "0\r\n";
    }
    // Set only once all laps have converted, so an error leaves the caller's bytes untouched.
    out = text;
    // Without laps no record and hence no name is written, so there is nothing to report.
    if (replaced && nameReplaced && !text.isEmpty())
        *replaced = true;
    return {};
}

QString SaveORSfile(const QString& fileName, const QString& name, const QStringList& lapList,
                    qint64 msSinceMidnight, bool* replaced) {
    QByteArray bytes;
    const QString error = orsText(name, lapList, msSinceMidnight, bytes, replaced);
    // A lap that does not convert ends the export before the file is touched.
    if (!error.isEmpty())
        return error;
    return writeWholeFile(fileName, bytes);
}

QString SaveORSfile(const QString& fileName, int lane, const TimingSession& timing,
                    const RaceResults& results, bool* replaced) {
    if (!isLane(lane))
        return QString("There is no lane %1.").arg(lane);
    const int driver = timing.Lanes[lane].Driver;
    // A lane whose driver has no result record is still exported, with a blank name field.
    const QString name = results.hasResult(driver) ? results.DriverResults[driver].Name : QString();
    // The moment of saving is the clock time to which the laps are added.
    return SaveORSfile(fileName, name, timing.LapLists[lane],
                       QTime::currentTime().msecsSinceStartOfDay(), replaced);
}

QString replacedCharactersNote(const QString& fileName) {
    return QString("%1 is written in the Windows code page, which lacks some of the characters "
                   "of the results: each of them was written as \"?\".")
        .arg(QFileInfo(fileName).fileName());
}
