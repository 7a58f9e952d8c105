#include "texts/text_table.h"

#include "texts/text_data.h"

QString Texts[3][TextSlots];
int Language = LangSpanish;

void FillTexts() {
    for (const TextEntry& e : textEntries()) {
        Texts[LangSpanish][e.slot] = QString::fromUtf8(e.spanish);
        Texts[LangEnglish][e.slot] = QString::fromUtf8(e.english);
    }
}

int ValidLanguage(int value) {
    return value == LangEnglish ? LangEnglish : LangSpanish;
}

QString Text(int language, int slot) {
    if (slot < 0 || slot >= TextSlots)
        return QString();
    return Texts[ValidLanguage(language)][slot];
}

QString Text(int slot) {
    return Text(Language, slot);
}

HintPair SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}
