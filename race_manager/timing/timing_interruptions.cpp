/*
 * Turns the gaps noted by the polling thread into session interruptions and words them for people.
 * TakeReadGaps stores each gap, or just counts it once the list is full, and passes its text to
 * the host. InterruptionsNotice later builds the closing summary from the same list and counters.
 */
#include "timing/timing_interruptions.h"

#include <QStringList>

#include "timing/poll_thread.h"
#include "timing/time_text.h"
#include "timing/timing_session.h"

namespace {

QString lengthText(qint64 ms) {
    if (ms < 1000)
        return QStringLiteral("%1 ms").arg(ms);
    return QStringLiteral("%1 s").arg(FormatSeconds(ms).trimmed());
}

QString momentText(const TimingInterruption& i) {
    return QStringLiteral("at %1 for %2").arg(FormatLapTime(i.at), lengthText(i.lengthMs));
}

} // namespace

// Empties the list for a new session.
void TimingInterruptions::clear() {
    list.clear();
    notKept = 0;
    // gapsNotQueuedSeen follows the polling thread, whose count goes on.
}

void TakeReadGaps(TimingSession& s) {
    xPollPortThread& thread = s.PollPortThread();
    TimingInterruptions& kept = s.Interruptions;
    for (const ReadGap& gap : thread.takeGaps()) {
        TimingInterruption i;
        // Gap ticks are raw clock values, so the paused time and the start come off. A gap from
        // 50000 to 50112 with offset 2000 and start 40000 reads "at 08.000 for 112 ms". One that
        // began before the start is shown at 0.
        i.at = qMax<qint64>(0, gap.fromTick - s.TickOffset - s.RaceStartTick);
        i.lengthMs = gap.toTick - gap.fromTick;
        i.cause = gap.cause;
        if (kept.list.size() < TimingInterruptions::Kept)
            kept.list.push_back(i);
        else
            ++kept.notKept;
        s.host().timingInterrupted(InterruptionText(i));
    }
    // The thread's count only grows, so the difference is what is new: 7 now with 4 seen adds 3.
    // These have no times and go straight into notKept.
    const quint64 lost = thread.gapsNotQueued() - kept.gapsNotQueuedSeen;
    if (lost > 0) {
        kept.gapsNotQueuedSeen += lost;
        kept.notKept += lost;
        s.host().timingInterrupted(
            QStringLiteral("Timing interrupted %1 more times, too often to note each.").arg(lost));
    }
}

QString InterruptionText(const TimingInterruption& i) {
    const QString what = i.cause == GapCause::QueueFull
                             ? QStringLiteral("Timing fell behind and dropped sensor changes %1")
                             : QStringLiteral("Timing interrupted %1");
    return what.arg(momentText(i)) + QStringLiteral(": a crossing then may be lost.");
}

QString InterruptionsNotice(const TimingInterruptions& interruptions) {
    // An empty result means there is nothing to tell.
    if (interruptions.count() == 0)
        return {};
    QStringList lines;
    lines << QStringLiteral("The timing was interrupted %1 in this session (times from its start):")
                 .arg(interruptions.count() == 1
                          ? QStringLiteral("once")
                          : QStringLiteral("%1 times").arg(interruptions.count()));
    for (const TimingInterruption& i : interruptions.list)
        lines << (i.cause == GapCause::QueueFull ? QStringLiteral("  %1, sensor changes dropped")
                                                 : QStringLiteral("  %1"))
                     .arg(momentText(i));
    if (interruptions.notKept > 0)
        lines << QStringLiteral("  and %1 more").arg(interruptions.notKept);
    lines << QStringLiteral("A crossing in such a moment may be lost: the lap across it then "
                            "shows about twice its usual time.");
    return lines.join(QLatin1Char('\n'));
}
