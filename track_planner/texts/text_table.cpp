/*
 * Builds the two-language table once from the slot entries, then answers lookups by language and
 * slot, falling back to Spanish or an empty text for values out of range.
 */
#include "texts/text_table.h"

#include "texts/text_data.h"

TextTable FillTexts() {
    TextTable table;
    for (const TextEntry& e : textEntries()) {
        // The slot indexes the array unchecked, so entries must stay within 0 to 239.
        table[LangSpanish][e.slot] = QString::fromUtf8(e.spanish);
        table[LangEnglish][e.slot] = QString::fromUtf8(e.english);
    }
    return table;
}

const TextTable& Texts() {
    static const TextTable table = FillTexts();
    return table;
}

int ValidLanguage(int value) {
    return value == LangEnglish ? LangEnglish : LangSpanish;
}

QString Text(int language, int slot) {
    if (slot < 0 || slot >= TextSlots)
        return QString();
    return Texts()[ValidLanguage(language)][slot];
}

HintPair SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0)
        return {hint, hint};
    // Only the first bar splits: "a|b|c" gives "a" and "b|c".
    return {hint.left(bar), hint.mid(bar + 1)};
}
