#include "texts/own_texts.h"

#include "texts/text_table.h"

QString OwnTextIn(int language, OwnText text) {
    const bool english = ValidLanguage(language) == LangEnglish;
    switch (text) {
    case OwnText::SettingsFieldInvalid:
        return english ? QStringLiteral("Every field needs a number within its limits.")
                       : QStringLiteral("Cada campo necesita un número dentro de sus límites.");
    case OwnText::CannotPrint:
        return english ? QStringLiteral("The printer could not be started.")
                       : QStringLiteral("No se pudo iniciar la impresora.");
    }
    return {};
}
