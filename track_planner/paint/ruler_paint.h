#pragma once

#include <QImage>

// The drawing's two rulers, 16 pixels wide, at the drawing's zoom: a tick
// every 100 mm, a longer one every 500 mm and the whole metres written every
// 1000 mm. The horizontal ruler's positions are 16 pixels to the right, past
// the vertical ruler.
QImage PaintHorizontalRuler(int width, double zoom);
QImage PaintVerticalRuler(int height, double zoom);

// Draws (or, drawn again, erases) the pointer's marker on a ruler: a red
// line at `position` pixels along it.
void MarkHorizontalRuler(QImage& ruler, int x);
void MarkVerticalRuler(QImage& ruler, int y);
