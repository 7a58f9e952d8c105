#include "common/pdf_printout.h"
#include "common/testing/file_size_limit.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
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

} // namespace
