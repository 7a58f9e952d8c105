#include "race/race_texts.h"

QString HeatWord;
QString OfWord;
QString RaceTitle;
QString PracticeTitle;

QString startCaption(bool isRace, bool rotated, int heat, int heats) {
    if (!isRace)
        return PracticeTitle.isEmpty() ? QStringLiteral("Start Practice Session") : PracticeTitle;
    if (!rotated)
        return RaceTitle.isEmpty() ? QStringLiteral("Start Race Session") : RaceTitle;
    if (HeatWord.isEmpty() || OfWord.isEmpty())
        return QString("Start Heat %1 of %2").arg(heat).arg(heats);
    return QString("%1 %2 %3 %4").arg(HeatWord).arg(heat).arg(OfWord).arg(heats);
}
