/*
 * Defines the planner's shared state: a work area of 0 by 0, a smallest zoom of 3, pointer modes
 * off.
 */
#include "ui/globals.h"

TCircuit Circuit;
TCircuit UndoCircuit;
TCircuit TrackClipboard;
TTrackList StockList;

QImage TemplateBitmap;
QImage EmblemBitmap;
std::array<QImage, IconImageCount> IconImages;

int WorkWidth = 0;
int WorkHeight = 0;
int MinZoom = 3;

bool IconMode = false;
bool Measuring = false;
bool ResizingArea = false;

int UntitledCount = 0;
