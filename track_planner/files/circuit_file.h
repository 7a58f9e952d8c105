#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

#include "files/real_format.h"
#include "model/info_message.h"

class TCircuit;

constexpr int CircuitFileVersion = 5;

// What a circuit file holds beside the circuit itself: the main window's
// notes and work area, and the template picture to load.
struct CircuitFileSide {
    QString Notes; // lines separated by '\n'
    // Language of the messages (1 Spanish, 2 English).
    int Language = 2;
    int WorkWidth = 3000;
    int WorkHeight = 2000;
    // Set by LoadFromFile: the picture file to load as the template (the
    // stored path, or the same name in the current folder); empty for none.
    QString TemplateToLoad;
    // Set by LoadFromFile: what the reader has to tell although the file
    // was read (a stored template that cannot be found).
    std::optional<InfoMessage> Warning;
};

// The circuit name a file gets: its name without folder and without its last
// four characters (the extension with its dot).
QString circuitNameFromPath(const QString& path);

// The start point and the first piece's heading as the file will give them
// back (rounded to the digits written), the circuit laid out from them.
void TakeStoredPrecision(TCircuit& circuit, QChar decimalSeparator);
// The circuit as its file's reader will rebuild it: TakeStoredPrecision, at
// the whole zoom the file stores. Its other pieces' headings, Closed and
// Bounds are what the reader computes, so a file read and saved again is
// written byte for byte the same.
TCircuit AsStored(const TCircuit& circuit, QChar decimalSeparator);

// Version-5 bytes of a circuit as AsStored gives it, reals with the given
// decimal separator.
QByteArray writeCircuit(const TCircuit& circuit, const QString& circuitName,
                        const CircuitFileSide& side, QChar decimalSeparator);

// Whether writing the circuit under `circuitName` puts '?' for characters
// the file's code page (Windows-1252) lacks, in its notes, name or template
// path.
bool WritesReplacedCharacters(const TCircuit& circuit, const QString& circuitName,
                              const CircuitFileSide& side);

// Writes the file (replacing it only once it is complete); the circuit
// first takes the stored precision (TakeStoredPrecision), and on success
// its file's name, and is no longer modified. Returns an error
// text, empty when all went well. Reals are written with the given decimal
// separator, the region's unless told otherwise.
QString SaveToFile(TCircuit& circuit, const QString& path, const CircuitFileSide& side,
                   QChar separator = regionalDecimalSeparator());

// Reads file bytes of versions 1 to 5 into `circuit`, which must be freshly
// created. `fileName` names the file in messages. Returns an error text,
// empty when all went well; on an error `circuit` is half read.
QString readCircuit(QByteArrayView bytes, const QString& fileName, TCircuit& circuit,
                    CircuitFileSide& side);

// Reads the file into a fresh circuit and, only on success, replaces
// `circuit` with it and fills `side` (notes, work area, template to load).
// A stored template that cannot be found is dropped, with the warning in
// side.Warning for the caller to show. Returns an error text, empty on success;
// on an error `circuit` and `side` are left as they were.
QString LoadFromFile(const QString& path, TCircuit& circuit, CircuitFileSide& side);
