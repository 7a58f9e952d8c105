/*
 * Renders sample and loaded circuits to PNG files whose look is left to a person; the tests
 * themselves assert just that files load and save. The three tests read VERAMO_PAINT_DUMP first
 * and leave at once when it is empty. After that each sets view fields such as the detail level on
 * a circuit, paints it into an image and saves it under a name built from the loop values, so no
 * picture overwrites another.
 */
#include "files/circuit_file.h"
#include "paint/circuit_paint.h"
#include "common/canvas.h"
#include "sample_circuits.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Writes whole drawings at every detail level to the folder named by
// VERAMO_PAINT_DUMP, for a person to look at; skipped otherwise.
TEST(PictureDump, WholeCircuitsAtEveryDetailLevel) {
    const QString folder = qEnvironmentVariable("VERAMO_PAINT_DUMP");
    // An unset variable reads as an empty string too, and GTEST_SKIP returns from the test, so
    // nothing below touches the disk.
    if (folder.isEmpty())
        GTEST_SKIP() << "set VERAMO_PAINT_DUMP to a folder to write the pictures";
    QDir().mkpath(folder);
    CircuitPictures pictures;
    pictures.emblem = samples::emblem();
    pictures.icons = samples::iconFaces();
    for (int lanes = 1; lanes <= 2; ++lanes) {
        for (int detail = 1; detail <= 5; ++detail) {
            for (const char* name : {"ninco", "scx"}) {
                // The QByteArray makes this a comparison of text rather than of pointers. The
                // circuit is built anew in each pass, so the icons and selection set below do not
                // carry over.
                TCircuit c = QByteArray(name) == "ninco" ? samples::mixedOval(lanes)
                                                         : samples::scxLoop(lanes);
                c.DetailLevel = detail;
                c.Zoom = 2.5;
                c.ShowColourCode = detail == 3;
                c.BoardColour = detail == 4 ? BoardGreen : BoardWhite;
                c.Icons[0] = {1, 200, 200, 0};
                c.Icons[1] = {3, 400, 200, 1};
                // The flag on the piece and the range SelFirst..SelLast name the same piece: 3 is
                // the changeover in mixedOval and the straight chicane in scxLoop.
                c.Piece(3).Selected = 1;
                c.SelFirst = c.SelLast = 3;
                // The samples computed their outlines before the detail level and zoom were set
                // here, so they are computed again.
                for (int i = 1; i <= c.Count(); ++i)
                    c.Piece(i).ComputeOutline(c);
                const QImage image = PaintCircuitImage(c, 3000, 2000, pictures);
                // Two lane counts, five levels and two names give 20 files, for example
                // ninco-lanes2-detail4.png.
                const QString file = QStringLiteral("%1/%2-lanes%3-detail%4.png")
                                         .arg(folder, QLatin1String(name))
                                         .arg(lanes)
                                         .arg(detail);
                EXPECT_TRUE(image.save(file)) << file.toStdString();
            }
        }
    }
}

// Wide circuits with the colour code, and a printout with its caption.
TEST(PictureDump, WideCircuitsAndAPrintout) {
    const QString folder = qEnvironmentVariable("VERAMO_PAINT_DUMP");
    if (folder.isEmpty())
        GTEST_SKIP() << "set VERAMO_PAINT_DUMP to a folder to write the pictures";
    QDir().mkpath(folder);
    for (int lanes = 3; lanes <= 4; ++lanes) {
        TCircuit c = samples::mixedOval(lanes);
        c.DetailLevel = 5;
        c.Zoom = 4;
        c.ShowColourCode = 1;
        c.BoardColour = BoardBrown;
        for (int i = 1; i <= c.Count(); ++i)
            c.Piece(i).ComputeOutline(c);
        c.Relayout(0);
        EXPECT_TRUE(
            PaintCircuitImage(c, 4000, 3000, {})
                .save(QStringLiteral("%1/ninco-lanes%2-colourcode.png").arg(folder).arg(lanes)));
    }
    TCircuit c = samples::scxLoop(1);
    c.DetailLevel = 4;
    c.BoardColour = BoardGreen;
    c.CircuitName = QStringLiteral("C:\\Circuits\\Printed.VMC");
    // This sample covers 600 x 400 pixels for a 3000 x 2000 board at its own zoom, which leaves 20
    // columns and 60 rows of the page over.
    QImage page = TCanvas::createImage(620, 460);
    {
        // The inner block destroys the canvas before the page is saved.
        TCanvas canvas(&page);
        PaintCircuit(c, canvas, 3000, 2000, 1, {});
    }
    EXPECT_TRUE(page.save(folder + QStringLiteral("/scx-printout.png")));
}

// Circuit files from the file tests, as the program would open them.
TEST(PictureDump, CircuitFilesAtEveryDetailLevel) {
    const QString folder = qEnvironmentVariable("VERAMO_PAINT_DUMP");
    if (folder.isEmpty())
        GTEST_SKIP() << "set VERAMO_PAINT_DUMP to a folder to write the pictures";
    QDir().mkpath(folder);
    for (const char* name : {"oval", "curves"}) {
        TCircuit c(0, 0);
        CircuitFileSide side;
        const QString path = QStringLiteral(FIXTURES_DIR "/files/%1.VMC").arg(QLatin1String(name));
        // An empty string means the file was read; other text fails the ASSERT, which leaves the
        // test before the circuit is painted.
        ASSERT_EQ(LoadFromFile(path, c, side), QString()) << name;
        for (int detail = 1; detail <= 5; ++detail) {
            c.DetailLevel = detail;
            // The board size comes from what the load put into side, not from the circuit.
            const QImage image = PaintCircuitImage(c, side.WorkWidth, side.WorkHeight, {});
            EXPECT_TRUE(image.save(QStringLiteral("%1/file-%2-detail%3.png")
                                       .arg(folder, QLatin1String(name))
                                       .arg(detail)));
        }
    }
}

} // namespace
