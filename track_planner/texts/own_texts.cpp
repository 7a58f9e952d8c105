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
    case OwnText::OverwriteUnreadStock:
        return english ? QStringLiteral("The stock file could not be read when the program "
                                        "started. Write the stock as it is now over it?")
                       : QStringLiteral("No se pudo leer el archivo de stock al iniciar el "
                                        "programa. ¿Desea escribir encima el stock actual?");
    case OwnText::NoClosingFound:
        return english ? QStringLiteral("No closing was found with the pieces allowed.")
                       : QStringLiteral("No se encontró ningún cierre con los tramos permitidos.");
    }
    return {};
}
