#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the code page the circuit files are written in. Qt offers no
// such codec everywhere, so the table lives here: 0x80..0x9F map to the
// typographic characters of that code page, every other byte to the same
// Latin-1 code point.
QString fromCp1252(QByteArrayView bytes);
// Characters the code page lacks become '?'.
QByteArray toCp1252(const QString& text);
