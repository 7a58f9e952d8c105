#pragma once

#include <QByteArray>
#include <QString>

// How many of the colours a PDF of Qt's writer paints with are shades of
// gray, for tests of printouts: the colours its pages' drawing operators set
// and the pixels of its pictures (compressed or JPEG).
struct PdfColours {
    int gray = 0;
    int other = 0;
};
PdfColours pdfColours(const QByteArray& pdf);

// What is wrong with a printed PDF file for its printer's colour mode (it
// cannot be read; no gray at all; colours in a grayscale printout, or none
// in a colour one); empty when it fits.
QString pdfColourModeFault(const QString& path, bool grayscale);
