#pragma once

#include <QByteArray>

// Numbers as text whatever the process locale (Qt sets the C library's
// locale from the environment, so printf-style formatting could write a
// comma).

// Like "%.Nf" in the C locale: fixed notation with the given decimals.
QByteArray fixedText(double value, int decimals);
