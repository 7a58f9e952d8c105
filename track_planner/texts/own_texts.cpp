/*
 * Turns a message identifier and a language number into the sentence to show. A switch picks the
 * Spanish and English wording together, as a pair of string literals, and the public lookup keeps
 * one of the two and converts it to a QString. Markers such as %1 come back unfilled, so the
 * caller has to put the values in before showing the text. Nothing is remembered between calls:
 * the language given in a call decides that call's result.
 */
#include "texts/own_texts.h"

#include "texts/text_table.h"

namespace {

// Both pointers refer to string literals, which last for the whole run, so a Pair can be copied
// freely and nobody frees the text. The cases below fill it by position, Spanish first; swapped
// strings would still compile and show the wrong language.
struct Pair {
    const char* spanish;
    const char* english;
};

// Each enumerator has its own case and there is no default, so a compiler that warns about
// unhandled enum values can point at a new OwnText that has no wording yet.
Pair pairOf(OwnText text) {
    switch (text) {
    case OwnText::SettingsFieldInvalid:
        return {"Cada campo necesita un número dentro de sus límites.",
                "Every field needs a number within its limits."};
    case OwnText::CannotPrint:
        return {"No se pudo iniciar la impresora.", "The printer could not be started."};
    // The figure 300 is part of both sentences rather than a marker, so a different limit means
    // editing the two strings.
    case OwnText::CircuitFull:
        return {"Un circuito admite como máximo 300 tramos.",
                "A circuit holds at most 300 pieces."};
    case OwnText::NoClosingFound:
        return {"No se encontró ningún cierre con los tramos permitidos.",
                "No closing was found with the pieces allowed."};
    case OwnText::OverwriteUnreadStock:
        return {"No se pudo leer el archivo de stock al iniciar el programa. ¿Desea escribir "
                "encima el stock actual?",
                "The stock file could not be read when the program started. Write the stock as "
                "it is now over it?"};
    case OwnText::AboutTagline:
        return {"Veramo, planificador de circuitos de slot", "Veramo, slot-car circuit planner"};
    case OwnText::FileProblemAtLine:
        return {"\"%1\", línea %2: %3", "\"%1\", line %2: %3"};
    case OwnText::FileEndsEarly:
        return {"el archivo termina antes de tiempo.", "the file ends too early."};
    case OwnText::NotAWholeNumber:
        return {"\"%1\" no es un número entero.", "\"%1\" is not a whole number."};
    case OwnText::NotANumber:
        return {"\"%1\" no es un número.", "\"%1\" is not a number."};
    // %1 takes one of the noun phrases further down, which are capitalised because they open the
    // sentence. TerrainValue with 7, 0 and 3 gives "The terrain 7 is outside 0 to 3."
    case OwnText::ValueOutside:
        return {"%1 %2 está fuera de %3 a %4.", "%1 %2 is outside %3 to %4."};
    case OwnText::UnknownVersion:
        return {"la versión de formato %1 no es conocida.", "the format version %1 is not known."};
    case OwnText::GridNotPositive:
        return {"el tamaño de cuadrícula %1 debe ser mayor que 0.",
                "the grid size %1 must be above 0."};
    case OwnText::ZoomNotPositive:
        return {"el zoom debe ser mayor que 0.", "the zoom must be above 0."};
    // The minimum comes first and the count found second: 6 and 4 would read "needs at least 6
    // pieces; the file has 4."
    case OwnText::SingleRacingTooShort:
        return {"el modo de una pista necesita al menos %1 tramos; el archivo tiene %2.",
                "single racing needs at least %1 pieces; the file has %2."};
    case OwnText::PieceNotPlaced:
        return {"el tramo %1 no se pudo colocar.", "piece %1 could not be placed."};
    // In chained single-value arg calls, a file name that itself contains %2 would receive the
    // next value; arg(name, reason) fills both markers in one pass.
    case OwnText::CannotOpenFile:
        return {"No se puede abrir \"%1\": %2", "Cannot open \"%1\": %2"};
    case OwnText::CannotReadFile:
        return {"No se puede leer \"%1\": %2", "Cannot read \"%1\": %2"};
    case OwnText::CannotWriteFile:
        return {"No se puede escribir \"%1\": %2", "Cannot write \"%1\": %2"};
    case OwnText::CharactersReplaced:
        return {"\"%1\" se escribe en la página de códigos de Windows, que no tiene algunos "
                "caracteres de las notas, el nombre o la ruta de la plantilla del circuito: cada "
                "uno se ha escrito como \"?\".",
                "\"%1\" is written in the Windows code page, which lacks some of the characters "
                "of the circuit's notes, name or template path: each of them was written as "
                "\"?\"."};
    case OwnText::CircuitTooLarge:
        return {"\"%1\" es demasiado grande (%2 bytes) para ser un circuito; no se ha leído.",
                "\"%1\" is too large (%2 bytes) to be a circuit; it was not read."};
    // The two reasons have no markers and no full stop, so they fit after the colon of a text like
    // CannotOpenFile, which has no full stop either.
    case OwnText::ReasonFolder:
        return {"Es una carpeta", "Is a directory"};
    case OwnText::ReasonNotRegular:
        return {"No es un archivo normal", "Not a regular file"};
    case OwnText::IconKindValue:
        return {"El tipo de icono", "The icon kind"};
    case OwnText::PieceCountValue:
        return {"El número de tramos", "The number of pieces"};
    case OwnText::LaneFactorValue:
        return {"El número de pares de pistas", "The lane factor"};
    case OwnText::WorkLengthValue:
        return {"La longitud del área de trabajo", "The work area length"};
    case OwnText::WorkWidthValue:
        return {"La anchura del área de trabajo", "The work area width"};
    case OwnText::PieceTypeValue:
        return {"El tipo de tramo", "The piece type"};
    case OwnText::StartPointValue:
        return {"La coordenada del punto de inicio", "The start point's coordinate"};
    case OwnText::IconPositionValue:
        return {"La coordenada del icono", "The icon's coordinate"};
    case OwnText::HeadingValue:
        return {"El ángulo del tramo", "The piece's heading"};
    case OwnText::ZoomValue:
        return {"El zoom", "The zoom"};
    case OwnText::BoardColourValue:
        return {"El código de color del tablero", "The board colour code"};
    case OwnText::TerrainValue:
        return {"El terreno", "The terrain"};
    // The stock messages are complete sentences with the file and line already in them, so they do
    // not go through FileProblemAtLine.
    case OwnText::StockNotWholeNumber:
        return {"No se pudo leer el archivo de stock \"%1\": la línea %2 no es un número entero.",
                "The stock file \"%1\" could not be read: line %2 is not a whole number."};
    case OwnText::StockLineMissing:
        return {"No se pudo leer el archivo de stock \"%1\": falta la línea %2.",
                "The stock file \"%1\" could not be read: line %2 is missing."};
    case OwnText::StockCannotOpen:
        return {"No se pudo abrir el archivo de stock \"%1\": %2",
                "The stock file \"%1\" could not be opened: %2"};
    case OwnText::StockCannotWrite:
        return {"No se pudo escribir el archivo de stock \"%1\": %2",
                "The stock file \"%1\" could not be written: %2"};
    case OwnText::StockTooLarge:
        return {"El archivo de stock \"%1\" es demasiado grande (%2 bytes); no se ha leído.",
                "The stock file \"%1\" is too large (%2 bytes); it was not read."};
    // The closing marker takes TemplateLeftNone or TemplateLeftPrevious, both written in lower
    // case to follow the semicolon. Its number differs between the three messages: %2 here, %4
    // after a width and height, %3 after a byte count.
    case OwnText::TemplateUnreadable:
        return {"No se pudo leer la plantilla \"%1\"; %2",
                "The template picture \"%1\" could not be read; %2"};
    case OwnText::TemplateTooLarge:
        return {"La plantilla \"%1\" es demasiado grande para mostrarla (%2 x %3 píxeles); %4",
                "The template picture \"%1\" is too large to show (%2 x %3 pixels); %4"};
    case OwnText::TemplateFileTooLarge:
        return {"La plantilla \"%1\" es demasiado grande (%2 bytes); %3",
                "The template picture \"%1\" is too large (%2 bytes); %3"};
    case OwnText::TemplateLeftNone:
        return {"el circuito se muestra sin ella.", "the circuit is shown without it."};
    case OwnText::TemplateLeftPrevious:
        return {"se sigue mostrando la plantilla anterior.", "the template shown before stays."};
    }
    // Reached only when the value matches no enumerator, as after a cast from an integer. The
    // caller then gets an empty text instead of the function running off its end without a result.
    return {"", ""};
}

} // namespace

QString OwnTextIn(int language, OwnText text) {
    const Pair p = pairOf(text);
    // Any language number but 2 selects Spanish, so 0 or 7 does too. The literals are decoded as
    // UTF-8, so their accented letters come out right only while they are compiled as UTF-8.
    return QString::fromUtf8(ValidLanguage(language) == LangEnglish ? p.english : p.spanish);
}
