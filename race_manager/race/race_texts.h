#pragma once

#include <QString>

// Captions that a language file may replace. Empty words mean the built-in
// texts.
struct RaceTexts {
    QString NoneText = QStringLiteral("<None>"); // item 0 of every driver drop-down
    QString HeatWord;                            // "Heat"
    QString OfWord;                              // "of"
    QString RaceTitle;                           // "Start Race Session"
    QString PracticeTitle;                       // "Start Practice Session"
};

// The one caption routine of the start dialog, also used when the heat
// selector changes: "Start Heat h of N", the race title or the practice title.
QString startCaption(const RaceTexts& texts, bool isRace, bool rotated, int heat, int heats);
