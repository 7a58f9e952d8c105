#pragma once

#include <QString>

#include <array>

// The two-language table of every text the planner shows. Language 1 is
// Spanish, 2 English; the slots not filled stay empty in both languages.
// A text is looked up when it is shown, so a language change reaches every
// later message at once.

constexpr int TextSlots = 240;
constexpr int LangSpanish = 1;
constexpr int LangEnglish = 2;

// [language][slot]; row 0 is unused so that the language is the index.
using TextTable = std::array<std::array<QString, TextSlots>, 3>;

// Builds the table, Spanish then English, slot by slot.
TextTable FillTexts();
// The table, built on first use and never changed afterwards.
const TextTable& Texts();

// A language value from outside (the stock file) made safe: 2 stays English,
// everything else reads as Spanish.
int ValidLanguage(int value);

// Text of a slot in a language (made safe as above); an unknown slot gives
// an empty text.
QString Text(int language, int slot);

// A hint pair holds a short hint (the tool tip) and a long one (the status
// bar) separated by a bar. A text without a bar serves as both.
struct HintPair {
    QString shortHint;
    QString longHint;
};
HintPair SplitHint(const QString& hint);
