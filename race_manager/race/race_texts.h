#pragma once

#include <QString>

// Words of the start dialog's caption. Empty means the built-in texts; a
// language file may fill them.
extern QString HeatWord;      // "Heat"
extern QString OfWord;        // "of"
extern QString RaceTitle;     // "Start Race Session"
extern QString PracticeTitle; // "Start Practice Session"

// The one caption routine of the start dialog, also used when the heat
// selector changes: "Start Heat h of N", the race title or the practice title.
QString startCaption(bool isRace, bool rotated, int heat, int heats);
