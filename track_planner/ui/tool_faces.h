#pragma once

#include <QImage>
#include <QString>

// Faces of the tool buttons that have no drawn picture: a short sign on a
// button-like square, so that every tool can be told apart.
QImage GlyphFace(const QString& glyph);
// The sign of a tool button by its name; empty for none.
QString ToolGlyph(const QString& buttonName);
// The terrain button's face for a terrain (0 asphalt, 1 sand, 2 snow, 3 water).
QImage TerrainFace(int terrain);
// The tool button that inserts a piece type; empty for a type no button
// inserts.
QString PieceToolButton(int pieceType);
