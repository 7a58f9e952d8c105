#include "race/result_exports.h"

#include "common/safe_save.h"
#include "timing/timing_session.h"

#include <QTime>

#include <cmath>

namespace {
QString quoted(const QString& text) {
    QString doubled = text;
    doubled.replace('"', "\"\"");
    return '"' + doubled + '"';
}

// Printf-style "%-W.Ps" and "%W.Ps" on characters.
QString leftField(const QString& text, int width) {
    return text.left(width).leftJustified(width);
}
QString rightField(const QString& text, int width) {
    return text.left(width).rightJustified(width);
}

QString twoDigits(qint64 value) {
    return QString::number(value).rightJustified(2, '0');
}
} // namespace

QString writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    const QString reason = saveFileSafely(fileName, bytes);
    if (!reason.isEmpty())
        return QString("Cannot write %1: %2").arg(fileName, reason);
    return {};
}

QByteArray overallResultsCsv(const std::vector<TResultRow>& rows) {
    QStringList titles;
    for (const QString& title : overallHeaders())
        titles << quoted(title);
    QString text = titles.join(',') + "\r\n";
    for (const TResultRow& row : rows) {
        const auto& c = row.cells;
        text += QStringList{c[ColPosn],         quoted(c[ColName]), c[ColLaps],  quoted(c[ColTime]),
                            quoted(c[ColFLap]), quoted(c[ColALap]), c[ColHeats], c[ColPoints]}
                    .join(',') +
                "\r\n";
    }
    return text.toUtf8();
}

QString SaveOverallResults(const QString& fileName, const std::vector<TResultRow>& rows) {
    return writeWholeFile(fileName, overallResultsCsv(rows));
}

QByteArray lapTimesCsv(const std::vector<TLapRow>& rows) {
    QStringList titles{quoted("Lap")};
    for (int lane = 1; lane <= MaxLanes; ++lane)
        titles << quoted(QString("Lane %1").arg(lane));
    QString text = titles.join(',') + "\r\n";
    for (const TLapRow& row : rows) {
        QStringList cells(row.begin(), row.end());
        text += cells.join(',') + "\r\n";
    }
    return text.toUtf8();
}

QString SaveLapTimes(const QString& fileName, const std::vector<TLapRow>& rows) {
    return writeWholeFile(fileName, lapTimesCsv(rows));
}

QString orsText(const QString& name, const QStringList& lapList, qint64 msSinceMidnight,
                QByteArray& out) {
    QString text;
    qint64 t = msSinceMidnight;
    for (qsizetype i = 1; i < lapList.size(); ++i) {
        const QString lap = lapList.at(i);
        bool ok = false;
        const double seconds = lap.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || std::fabs(seconds) > 1e12)
            return QString("'%1' is not a valid floating point value").arg(lap);
        t += qint64(std::nearbyint(seconds * 1000.0));
        const qint64 h = t / 3600000, m = (t % 3600000) / 60000, s = (t % 60000) / 1000;
        text += leftField("XLQ 2001", 10) + QString(4, ' ') + twoDigits(h) + ':' + twoDigits(m) +
                ':' + twoDigits(s) + QString(6, ' ') + leftField(name, 10) + QString(4, ' ') +
                leftField("v1.03", 10) + QString(3, ' ') + rightField(QString::number(i), 4) +
                QString(10, ' ') + rightField(lap, 8) + "0\r\n";
    }
    out = text.toUtf8();
    return {};
}

QString SaveORSfile(const QString& fileName, const QString& name, const QStringList& lapList,
                    qint64 msSinceMidnight) {
    QByteArray bytes;
    const QString error = orsText(name, lapList, msSinceMidnight, bytes);
    if (!error.isEmpty())
        return error;
    return writeWholeFile(fileName, bytes);
}

QString SaveORSfile(const QString& fileName, int lane, const TimingSession& timing,
                    const RaceResults& results) {
    if (!isLane(lane))
        return QString("There is no lane %1.").arg(lane);
    const int driver = timing.Lanes[lane].Driver;
    const QString name = results.hasResult(driver) ? results.DriverResults[driver].Name : QString();
    return SaveORSfile(fileName, name, timing.LapLists[lane],
                       QTime::currentTime().msecsSinceStartOfDay());
}
