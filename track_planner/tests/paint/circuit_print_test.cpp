/*
 * Checks the zoom chosen for a printed page, and that printing leaves the circuit's own zoom and
 * screen points as they were.
 */
#include "paint/circuit_print.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/circuit.h"
#include "paint/circuit_paint.h"

// The larger ratio wins: 3000 / 4800 = 0.625 against 2000 / 6800 = 0.29. A page without width
// gives 0 instead of a division by zero.
TEST(CircuitPrint, ZoomFillsThePageOneWayAndFitsTheOther) {
    EXPECT_DOUBLE_EQ(PrintZoom(3000, 2000, 4800, 6800), 0.625);
    EXPECT_DOUBLE_EQ(PrintZoom(3000, 2000, 6800, 4800), 3000.0 / 6800);
    EXPECT_DOUBLE_EQ(PrintZoom(12000, 12000, 4800, 6800), 2.5);
    EXPECT_EQ(PrintZoom(3000, 2000, 0, 100), 0);
}

TEST(CircuitPrint, PrintingKeepsTheScreenZoomAndLayout) {
    QTemporaryDir dir;
    TCircuit c(1500, 1000);
    c.AppendPiece(StandardStraight, 0, BrandNinco);
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    const auto pixelsBefore = c.Piece(2).ScreenPoints;
    QPdfWriter pdf(dir.filePath("c.pdf"));
    ASSERT_TRUE(PrintCircuitDrawing(c, pdf, 3000, 2000, CircuitPictures{}));
    EXPECT_EQ(c.Zoom, 5.0);
    EXPECT_EQ(c.Piece(2).ScreenPoints, pixelsBefore);

    // The folder does not exist, so the PDF cannot be opened; zoom and screen points have to
    // survive a failed print too.
    QPdfWriter nowhere(dir.filePath("missing/c.pdf"));
    EXPECT_FALSE(PrintCircuitDrawing(c, nowhere, 3000, 2000, CircuitPictures{}));
    EXPECT_EQ(c.Zoom, 5.0);
    EXPECT_EQ(c.Piece(2).ScreenPoints, pixelsBefore);
}
