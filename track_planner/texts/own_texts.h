#pragma once

#include <QString>

// Messages of the program's own that have no slot in the text table, in
// both languages, looked up like the table's texts when they are shown.
// Those with %1, %2... take their values with QString::arg.
enum class OwnText {
    SettingsFieldInvalid,
    CannotPrint,
    CircuitFull,
    NoClosingFound,
    OverwriteUnreadStock,
    AboutTagline,
    // Circuit files
    FileProblemAtLine, // "file", line N: problem
    FileEndsEarly,
    NotAWholeNumber,
    NotANumber,
    ValueOutside, // what, value, low, high
    UnknownVersion,
    GridNotPositive,
    ZoomNotPositive,
    SingleRacingTooShort,
    PieceNotPlaced,
    CannotOpenFile,
    CannotReadFile,
    CannotWriteFile,
    CharactersReplaced, // file
    CircuitTooLarge,    // file, bytes
    // Why a named file was refused, where the program says it itself
    ReasonFolder,
    ReasonNotRegular,
    // What ValueOutside names
    IconKindValue,
    PieceCountValue,
    LaneFactorValue,
    WorkLengthValue,
    WorkWidthValue,
    PieceTypeValue,
    StartPointValue,
    IconPositionValue,
    HeadingValue,
    ZoomValue,
    BoardColourValue,
    TerrainValue,
    // Stock file
    StockNotWholeNumber,
    StockLineMissing,
    StockCannotOpen,
    StockCannotWrite,
    StockTooLarge, // file, bytes
    // Template pictures, each ending in what is left on screen
    // (TemplateLeftNone or TemplateLeftPrevious)
    TemplateUnreadable,   // file, left
    TemplateTooLarge,     // file, width, height, left
    TemplateFileTooLarge, // file, bytes, left
    TemplateLeftNone,
    TemplateLeftPrevious,
};

QString OwnTextIn(int language, OwnText text);
