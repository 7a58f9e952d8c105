#pragma once

#include <QByteArray>

// How many of the colours a PDF of Qt's writer paints with are shades of
// gray, for tests of printouts: the colours its pages' drawing operators set
// and the pixels of its pictures (compressed or JPEG).
struct PdfColours {
    int gray = 0;
    int other = 0;
};
PdfColours pdfColours(const QByteArray& pdf);
