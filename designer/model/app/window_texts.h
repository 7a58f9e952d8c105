#pragma once

#include <QString>

// Texts of the main window that follow from the model alone.

// "<file part> - Plandor 2000 V2.0a - <brand code>".
QString DesignCaption(const QString& fileName, const QString& brandCode);

// Status panel 1: the point in metres or feet, "( x, y) m" / "( x, y) ft".
QString CursorPositionText(double dxCm, double dyCm, bool metric);

// Status panel 2 while measuring: the distance in metres or feet.
QString MeasuredDistanceText(double dxCm, double dyCm, bool metric);

// Snaps a point in cm to the grid of the current view (spacings in cm, or in
// inches when not metric); nothing changes with the grid off or with an
// unusable spacing.
void SnapPointToGrid(float& x, float& y, bool gridOn, double gridX, double gridY, bool metric);
