#include "common/pdf_printout.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_colours.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// A text as the PDF's information entries hold it: UTF-16, high byte first.
QByteArray utf16(const char* text) {
    QByteArray bytes;
    for (const char* c = text; *c; ++c)
        bytes.append('\0').append(*c);
    return bytes;
}

const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                              QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

// Draws a frame round the page and a second page, as a printout of several
// pages would.
void drawTwoPages(QPagedPaintDevice& device) {
    QPainter p(&device);
    p.drawRect(0, 0, device.width() - 1, device.height() - 1);
    device.newPage();
    p.drawText(100, 100, "second page");
}

// The drawing sees the page of the printer the printout stands for, and the
// file is a whole PDF with its names.
TEST(PdfPrintout, DrawsOnThePrintersPageAndWritesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printout.pdf");
    QPdfWriter direct(dir.filePath("direct.pdf"));
    direct.setResolution(300);
    direct.setPageLayout(a5Landscape);

    PdfPrintout printout(a5Landscape, 300, "circuit.VMC", "Veramo");
    EXPECT_EQ(printout.device().width(), direct.width());
    EXPECT_EQ(printout.device().height(), direct.height());
    EXPECT_GT(direct.width(), direct.height());
    drawTwoPages(printout.device());
    EXPECT_EQ(printout.saveTo(path), "");
    const QByteArray pdf = contents(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
    EXPECT_TRUE(pdf.contains(utf16("circuit.VMC"))) << "the title";
}

// Qt's writer says nothing about a write that fails; the old file stays and
// the system's reason comes back.
TEST(PdfPrintout, AFullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printout.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old printout");
    }
    const QString reason = underFileSizeLimit(100, [&] {
        PdfPrintout printout(a5Landscape, 300, "circuit.VMC", "Veramo");
        drawTwoPages(printout.device());
        return printout.saveTo(path);
    });
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(contents(path), "old printout");
}

// A scene of every kind of drawing the printouts make, in colour: fills,
// lines, a polygon, text, a picture and a gradient, moved and clipped.
void drawColourScene(QPaintDevice& device) {
    QPainter p(&device);
    p.fillRect(0, 0, 200, 120, QColor(0xA0, 0xD0, 0x60));
    p.translate(10, 5);
    p.setClipRect(0, 0, 170, 100);
    p.setPen(QPen(QColor(0xFF, 0, 0), 3));
    p.setBrush(QColor(0, 0, 0xFF));
    const QPoint triangle[] = {{20, 10}, {90, 30}, {30, 80}};
    p.drawPolygon(triangle, 3);
    p.drawLine(0, 95, 190, 60);
    p.setPen(QColor(0, 0x80, 0));
    QFont font;
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.drawText(100, 40, "NINCO");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(0xC0, 0x40, 0x20));
    p.drawImage(140, 60, picture);
    QLinearGradient gradient(0, 0, 60, 0);
    gradient.setColorAt(0, Qt::yellow);
    gradient.setColorAt(1, Qt::magenta);
    p.fillRect(100, 70, 60, 20, gradient);
}

QImage blank() {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// Drawn through a grayscale device, every pixel is the gray of the pixel the
// same drawing gives in colour (gradients may round one shade apart).
TEST(GrayscaleDevice, DrawsTheGrayOfEveryColour) {
    QImage colour = blank();
    drawColourScene(colour);
    QImage gray = blank();
    {
        GrayscaleDevice device(gray);
        EXPECT_EQ(device.width(), 200);
        EXPECT_EQ(device.logicalDpiX(), gray.logicalDpiX());
        drawColourScene(device);
    }
    int coloured = 0;
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb c = colour.pixel(x, y);
            const QRgb g = gray.pixel(x, y);
            coloured += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
            ASSERT_EQ(qRed(g), qGreen(g)) << x << ", " << y;
            ASSERT_EQ(qGreen(g), qBlue(g)) << x << ", " << y;
            ASSERT_NEAR(qRed(g), qGray(c), 1) << x << ", " << y;
        }
    }
    EXPECT_GT(coloured, 10000) << "the scene is in colour";
}

// A grayscale printout paints in shades of gray only, its pictures too; a
// colour one in colour.
TEST(PdfPrintout, FollowsThePrintersColourMode) {
    for (const auto mode : {PdfPrintout::ColourMode::Colour, PdfPrintout::ColourMode::Grayscale}) {
        const bool gray = mode == PdfPrintout::ColourMode::Grayscale;
        SCOPED_TRACE(gray ? "grayscale" : "colour");
        QTemporaryDir dir;
        const QString path = dir.filePath("printout.pdf");
        PdfPrintout printout(a5Landscape, 300, "circuit.VMC", "Veramo", mode);
        drawColourScene(printout.device());
        ASSERT_EQ(printout.saveTo(path), "");
        const QByteArray pdf = contents(path);
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        const PdfColours colours = pdfColours(pdf);
        EXPECT_GT(colours.gray + colours.other, 256) << "the operators and the picture's pixels";
        if (gray)
            EXPECT_EQ(colours.other, 0);
        else
            EXPECT_GT(colours.other, 0);
    }
}
