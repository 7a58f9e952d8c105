/*
 * Prints the circuit drawing scaled to a single page, and the track list as text running over as
 * many pages as it needs. For the drawing, the circuit itself is switched to the print zoom, laid
 * out and painted, and ZoomKeeper then puts it back, so it must not be used elsewhere meanwhile.
 * Both functions return false when the device cannot be started.
 */
#include "paint/circuit_print.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "common/canvas.h"
#include "model/circuit.h"
#include "paint/circuit_paint.h"

namespace {

constexpr int PrintoutMode = 1;
const QString Indent = QStringLiteral("      ");

// Restores the screen zoom and layout when printing ends, however it ends.
class ZoomKeeper {
public:
    explicit ZoomKeeper(TCircuit& circuit) : m_circuit(circuit), m_zoom(circuit.Zoom) {}
    ~ZoomKeeper() {
        // The zoom has to be back before Relayout, or the screen layout would be made for the
        // page.
        m_circuit.Zoom = m_zoom;
        m_circuit.Relayout(0);
    }
    ZoomKeeper(const ZoomKeeper&) = delete;
    ZoomKeeper& operator=(const ZoomKeeper&) = delete;

private:
    TCircuit& m_circuit;
    double m_zoom;
};

} // namespace

double PrintZoom(int workWidth, int workHeight, int pageWidth, int pageHeight) {
    if (pageWidth <= 0 || pageHeight <= 0)
        return 0;
    // The larger ratio makes both directions fit: 4000 x 2000 mm on 2000 x 2500 pixels gives 2 and
    // 0.8, so 2 is used.
    return std::max(static_cast<double>(workWidth) / pageWidth,
                    static_cast<double>(workHeight) / pageHeight);
}

bool PrintCircuitDrawing(TCircuit& circuit, QPagedPaintDevice& device, int workWidth,
                         int workHeight, const CircuitPictures& pictures) {
    // Declared before the canvas and so destroyed after it; the early returns below are covered as
    // well.
    const ZoomKeeper keeper(circuit);
    const double zoom = PrintZoom(workWidth, workHeight, device.width(), device.height());
    if (!(zoom > 0))
        return false;
    TCanvas canvas(&device);
    if (!canvas.begin())
        return false;
    canvas.pen.color = 0x000000;
    canvas.brush.color = 0xFFFFFF;
    circuit.Zoom = zoom;
    circuit.Relayout(0);
    PaintCircuit(circuit, canvas, workWidth, workHeight, PrintoutMode, pictures);
    return true;
}

bool PrintTrackList(QPagedPaintDevice& device, const QString& circuitName, const QString& header,
                    const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 0;
    auto write = [&](const QString& text) {
        // Measured on each call because the font changes from bold to normal, and for the device
        // because its resolution decides the line height.
        const QFontMetrics metrics(painter.font(), &device);
        // The test for y > 0 avoids leaving an empty page behind when a page is lower than one
        // line.
        if (y + metrics.height() > device.height() && y > 0) {
            device.newPage();
            y = 0;
        }
        // drawText expects the baseline, so the ascent is added to the top of the line.
        painter.drawText(0, y + metrics.ascent(), text);
        y += metrics.height();
    };
    write(QString());
    write(Indent + circuitName);
    write(QString());
    write(Indent + header);
    font.setBold(false);
    // The painter keeps its own copy of the font, so the change has to be handed over again.
    painter.setFont(font);
    for (const QString& line : lines)
        write(Indent + line);
    return painter.end();
}
