#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Numbers in circuit files. Reals are written in the general format with up
// to 15 significant digits ("1600", "0.785398163397448", "2.44929359829471E-14")
// and the regional decimal separator; they are read with either '.' or ','.
// All routines are locale-free apart from the choice of the separator.

// The regional decimal separator: the separator of the default QLocale
// (which Qt takes from LC_ALL, LC_NUMERIC or LANG). Only ',' and '.' are
// used; any other separator gives '.'.
QChar regionalDecimalSeparator();

QByteArray formatReal(double value, QChar separator);
QByteArray formatInt(long long value);

// Whole text must be a number; surrounding blanks are allowed. Non-finite
// values and out-of-range integers are refused.
bool parseReal(QByteArrayView text, double& value);
bool parseInt(QByteArrayView text, int& value);
