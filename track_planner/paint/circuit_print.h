#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class TCircuit;
struct CircuitPictures;

// Millimetres per printer pixel at which the work area fills the page in one
// direction and fits in the other.
double PrintZoom(int workWidth, int workHeight, int pageWidth, int pageHeight);

// Prints the circuit drawing on one page of the device, scaled by PrintZoom
// and drawn as a printout (white board, grey shadows, caption below the
// area). The circuit's zoom and layout are restored afterwards, also when
// the device cannot be started. False when nothing could be printed.
bool PrintCircuitDrawing(TCircuit& circuit, QPagedPaintDevice& device, int workWidth,
                         int workHeight, const CircuitPictures& pictures);

// Prints the track list as lines of fixed-pitch text, each indented by six
// spaces: an empty line, the circuit name, an empty line and the column
// header in bold, then the list's lines, continuing on new pages as needed.
// False when the device cannot be started.
bool PrintTrackList(QPagedPaintDevice& device, const QString& circuitName, const QString& header,
                    const QStringList& lines);
