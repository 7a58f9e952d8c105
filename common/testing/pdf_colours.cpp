/*
 * Walks the raw bytes of a PDF from one stream to the next and tallies gray against other colours.
 * The text just before each stream decides what happens to its data: JPEG data is decoded into
 * pixels, inflated page data is searched for colour operators, and inflated RGB pictures are read
 * as triples. All three paths add to one PdfColours through count(), and pdfColourModeFault turns
 * the two totals into a message.
 */
#include "common/testing/pdf_colours.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>

namespace {

void count(PdfColours& colours, bool gray) {
    ++(gray ? colours.gray : colours.other);
}

// The colour operators of a page: "r g b scn", "SCN", "rg" or "RG".
void countOperators(PdfColours& colours, const QByteArray& page) {
    static const QRegularExpression rgb(
        QStringLiteral("([\\d.]+) ([\\d.]+) ([\\d.]+) (scn|SCN|rg|RG)\\b"));
    auto match = rgb.globalMatch(QString::fromLatin1(page));
    while (match.hasNext()) {
        const auto m = match.next();
        // The operands are compared as text, so "0.5 0.5 0.5 rg" is gray while "0 0 0.0 rg" counts
        // as other.
        count(colours, m.captured(1) == m.captured(2) && m.captured(2) == m.captured(3));
    }
}

// A picture of eight-bit red, green and blue triples.
void countRgbPixels(PdfColours& colours, const QByteArray& pixels) {
    // The bound drops an incomplete triple at the end: 7 bytes give the triples at 0 and 3, and
    // byte 6 is left out.
    for (qsizetype i = 0; i + 2 < pixels.size(); i += 3)
        count(colours, pixels[i] == pixels[i + 1] && pixels[i + 1] == pixels[i + 2]);
}

void countJpegPixels(PdfColours& colours, const QByteArray& jpeg) {
    // Data that cannot be decoded gives a null picture of zero height, so it adds nothing.
    const QImage picture = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            count(colours, qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
        }
}

} // namespace

PdfColours pdfColours(const QByteArray& pdf) {
    PdfColours colours;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        qsizetype start = at + 6;
        while (start < pdf.size() && (pdf[start] == '\r' || pdf[start] == '\n'))
            ++start;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (dictionary < 0 || end < 0)
            break;
        const QByteArray head = pdf.mid(dictionary, at - dictionary);
        const QByteArray data = pdf.mid(start, end - start);
        // Skips the whole "endstream", whose own last six letters would otherwise be found as the
        // next "stream".
        at = end + 9;
        const bool image = head.contains("/Subtype /Image");
        if (head.contains("/DCTDecode")) {
            countJpegPixels(colours, data);
        } else if (head.contains("/FlateDecode")) {
            // qUncompress wants the size first; it grows its buffer as needed.
            const QByteArray plain = qUncompress(QByteArray("\x10\0\0\0", 4) + data);
            if (!image)
                countOperators(colours, plain);
            else if (head.contains("/DeviceRGB"))
                countRgbPixels(colours, plain);
        }
    }
    return colours;
}

QString pdfColourModeFault(const QString& path, bool grayscale) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + ": " + file.errorString();
    const PdfColours colours = pdfColours(file.readAll());
    if (colours.gray == 0)
        return QStringLiteral("no gray");
    if (grayscale && colours.other > 0)
        return QStringLiteral("%1 colours in a grayscale printout").arg(colours.other);
    if (!grayscale && colours.other == 0)
        return QStringLiteral("no colours in a colour printout");
    return {};
}
