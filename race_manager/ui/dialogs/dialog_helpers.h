#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QWidget;

// Centres a dialog over its parent window (or leaves it where it is).
void centreOverParent(QWidget* dialog);

// Fills a driver drop-down: the no-driver entry, then the roster.
void fillDriverCombo(QComboBox* combo, const QString& noneText, const QStringList& roster);

// Paints a lane-number panel's background; its number is drawn in black or
// white, whichever reads on that colour.
void setPanelColour(QWidget* panel, const QColor& colour);
