#include "race/race_texts.h"

QString startCaption(const RaceTexts& t, bool isRace, bool rotated, int heat, int heats) {
    if (!isRace)
        return t.PracticeTitle.isEmpty() ? QStringLiteral("Start Practice Session")
                                         : t.PracticeTitle;
    if (!rotated)
        return t.RaceTitle.isEmpty() ? QStringLiteral("Start Race Session") : t.RaceTitle;
    if (t.HeatWord.isEmpty())
        return QString("Start Heat %1 of %2").arg(heat).arg(heats);
    // One pass over the pattern: a word holding "%1" stays as it is.
    return QString("%1 %2 %3 %4")
        .arg(t.HeatWord, QString::number(heat), t.OfWord, QString::number(heats));
}
