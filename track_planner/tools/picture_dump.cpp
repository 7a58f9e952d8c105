// Writes drawings of sample circuits and of the file fixtures as PNG files,
// for a person to look at after a change to the painting:
//   veramo_picture_dump <folder>
#include "common/canvas.h"
#include "files/circuit_file.h"
#include "paint/circuit_paint.h"
#include "paint/sample_circuits.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Reports a failure itself, so callers only fold the result into their own flag and carry on with
// the next picture. QImage picks the format from the file name's suffix.
bool save(const QImage& image, const QString& file) {
    if (image.save(file))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return false;
}

// Whole drawings at every detail level, with icons and a selection.
bool wholeCircuitsAtEveryDetailLevel(const QString& folder) {
    bool ok = true;
    CircuitPictures pictures;
    pictures.emblem = samples::emblem();
    pictures.icons = samples::iconFaces();
    // Two lane values, five detail levels and two track samples make 20 pictures, named like
    // ninco-lanes1-detail3.png.
    for (int lanes = 1; lanes <= 2; ++lanes) {
        for (int detail = 1; detail <= 5; ++detail) {
            for (const char* name : {"ninco", "scx"}) {
                TCircuit c = QByteArray(name) == "ninco" ? samples::mixedOval(lanes)
                                                         : samples::scxLoop(lanes);
                c.DetailLevel = detail;
                c.Zoom = 2.5;
                // The colour code appears only in the level 3 pictures and the green board only in
                // the level 4 ones.
                c.ShowColourCode = detail == 3;
                c.BoardColour = detail == 4 ? BoardGreen : BoardWhite;
                c.Icons[0] = {1, 200, 200, 0};
                c.Icons[1] = {3, 400, 200, 1};
                // The piece's own mark and the circuit's selection range are set together so that
                // both name piece 3.
                c.Piece(3).Selected = 1;
                c.SelFirst = c.SelLast = 3;
                // Pieces are numbered from 1 to Count inclusive. The outlines are computed from
                // the circuit, after its settings are in place and before it is painted.
                for (int i = 1; i <= c.Count(); ++i)
                    c.Piece(i).ComputeOutline(c);
                const QImage image = PaintCircuitImage(c, 3000, 2000, pictures);
                ok &= save(image, QStringLiteral("%1/%2-lanes%3-detail%4.png")
                                      .arg(folder, QLatin1String(name))
                                      .arg(lanes)
                                      .arg(detail));
            }
        }
    }
    return ok;
}

// Wide circuits with the colour code, and a printout with its caption.
bool wideCircuitsAndAPrintout(const QString& folder) {
    bool ok = true;
    for (int lanes = 3; lanes <= 4; ++lanes) {
        TCircuit c = samples::mixedOval(lanes);
        c.DetailLevel = 5;
        c.Zoom = 4;
        c.ShowColourCode = 1;
        c.BoardColour = BoardBrown;
        for (int i = 1; i <= c.Count(); ++i)
            c.Piece(i).ComputeOutline(c);
        c.Relayout(0);
        ok &= save(PaintCircuitImage(c, 4000, 3000, {}),
                   QStringLiteral("%1/ninco-lanes%2-colourcode.png").arg(folder).arg(lanes));
    }
    TCircuit c = samples::scxLoop(1);
    c.DetailLevel = 4;
    c.BoardColour = BoardGreen;
    c.CircuitName = QStringLiteral("C:\\Circuits\\Printed.VMC");
    // The inner block ends the canvas's life before the page is saved, so none is still open on
    // the image.
    QImage page = TCanvas::createImage(620, 460);
    {
        TCanvas canvas(&page);
        PaintCircuit(c, canvas, 3000, 2000, 1, {});
    }
    // The save stands first because && would skip it if an earlier picture had already failed.
    return save(page, folder + QStringLiteral("/scx-printout.png")) && ok;
}

// Circuit files of the file tests, as the program would open them.
bool circuitFilesAtEveryDetailLevel(const QString& folder) {
    bool ok = true;
    for (const char* name : {"oval", "curves"}) {
        TCircuit c(0, 0);
        CircuitFileSide side;
        const QString path = QStringLiteral(FIXTURES_DIR "/files/%1.VMC").arg(QLatin1String(name));
        const QString error = LoadFromFile(path, c, side);
        // An empty string means the file loaded. A failed one is reported and skipped, but the
        // other file is still drawn and the final result stays false.
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ok = false;
            continue;
        }
        // The file is loaded once; only the detail level changes between its five pictures.
        for (int detail = 1; detail <= 5; ++detail) {
            c.DetailLevel = detail;
            ok &= save(PaintCircuitImage(c, side.WorkWidth, side.WorkHeight, {}),
                       QStringLiteral("%1/file-%2-detail%3.png")
                           .arg(folder, QLatin1String(name))
                           .arg(detail));
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Has to happen before the application object exists, because its constructor loads the
    // platform plugin. The offscreen one needs no display, and a value already set by the user is
    // kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The first argument is the program's name, so a size of 2 means exactly one folder. Wrong
    // usage exits with 2, later failures with 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: veramo_picture_dump <folder>\n");
        return 2;
    }
    const QString folder = args[1];
    // Creates missing parent folders too, and succeeds if the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(folder));
        return 1;
    }
    bool ok = wholeCircuitsAtEveryDetailLevel(folder);
    // Unlike &&, the &= still runs this group and the next after a failure, so one bad picture
    // does not stop the rest.
    ok &= wideCircuitsAndAPrintout(folder);
    ok &= circuitFilesAtEveryDetailLevel(folder);
    return ok ? 0 : 1;
}
