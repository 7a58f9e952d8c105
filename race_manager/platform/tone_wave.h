#pragma once

#include <QByteArray>

// A wave file (mono, 16-bit, 22050 Hz) of a sine tone, faded in and out so
// that it does not click.
QByteArray toneWave(double hz, int ms);
