#pragma once

#include <QString>

// The two-language table of every text the planner shows. Language 1 is
// Spanish, 2 English; the slots not filled stay empty in both languages.
// A text is looked up when it is shown, so a language change reaches every
// later message at once.

constexpr int TextSlots = 240;
constexpr int LangSpanish = 1;
constexpr int LangEnglish = 2;

// Texts[language][slot]; row 0 is unused so that the language is the index.
extern QString Texts[3][TextSlots];

// The current language. Only 1 or 2 are ever used for a lookup.
extern int Language;

// Fills the table once at start-up (Spanish then English, slot by slot).
void FillTexts();

// A language value from outside (the stock file) made safe: 2 stays English,
// everything else reads as Spanish.
int ValidLanguage(int value);

// Text of a slot in the current language; an unknown slot gives an empty text.
QString Text(int slot);
QString Text(int language, int slot);

// A hint pair holds a short hint (the tool tip) and a long one (the status
// bar) separated by a bar. A text without a bar serves as both.
struct HintPair {
    QString shortHint;
    QString longHint;
};
HintPair SplitHint(const QString& hint);
