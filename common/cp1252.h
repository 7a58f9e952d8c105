#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the code page of older single-byte texts. Qt offers no such
// codec everywhere, so the table lives here: 0x80..0x9F map to the
// typographic characters of that code page (0x92 is ’), every other byte to
// the same Latin-1 code point.
QString fromCp1252(QByteArrayView bytes);
// Characters the code page lacks become '?', one for each character.
QByteArray toCp1252(const QString& text);

// A text that is UTF-8 when its bytes are valid UTF-8 and was written in the
// single-byte code page otherwise (files from older systems).
QString fromUtf8OrCp1252(QByteArrayView bytes);
