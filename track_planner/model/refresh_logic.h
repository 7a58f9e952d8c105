#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <map>
#include <optional>

class TCircuit;

// The window-free rules behind the main window's refresh: the smallest
// zoom, the start point of an empty circuit, the status texts, the names of
// new circuits and which tools are enabled.

// max(Trunc(sqrt((w / 2000) * (h / 2000))) + 1, 3), mm per pixel.
int ComputeMinZoom(int workWidth, int workHeight);

// Start point of an empty circuit: the grid point at or before the centre of
// the visible part of the drawing. `viewport` is the scroll box's size in
// pixels, `scroll` its scroll position.
QPoint EmptyStartPoint(const TCircuit& circuit, int workWidth, int workHeight, QSize viewport,
                       QPoint scroll);

// Status panel 2: "W x H cm" of the circuit's bounds.
QString CircuitSizeText(const TCircuit& circuit);
// Status panel 3: the lane lengths in cm.
QString LaneLengthsText(const TCircuit& circuit);

// "Untitled N" in the language.
QString UntitledName(int language, int counter);

// The enabling and pressed states the refresh decides. Only the controls it
// touches are listed; every other tool keeps its state.
struct ToolState {
    std::optional<bool> enabled;
    std::optional<bool> checked;
};
using ToolStates = std::map<QString, ToolState>;

// Evaluated row by row, later rows overriding earlier ones. The result is
// keyed by control name (ToolButton24, SelectAll1, ...).
ToolStates ComputeToolStates(const TCircuit& circuit, const TCircuit& clipboard, double minZoom);
