#pragma once

#include <QByteArrayView>

// Number reading as the files need it: leading blanks, an optional sign and
// the leading decimal number count, the rest of the line is ignored; no
// number reads as 0; out-of-range values saturate. Never locale dependent.
int parseInt(QByteArrayView text);
double parseReal(QByteArrayView text);
