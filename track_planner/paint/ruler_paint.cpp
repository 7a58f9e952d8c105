/*
 * Paints the two rulers beside the drawing and the pointer's markers on them. Each ruler starts as
 * a white image and gets its edge line, then the ticks and last the metre labels. Tick positions
 * come from DrawingMapping at the given zoom, in millimetres per pixel. The markers are combined
 * with the finished image, so they can be removed without painting the ruler again.
 */
#include "paint/ruler_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <functional>

#include "model/drawing_mapping.h"

namespace {

constexpr int Size = RulerSize;
const QColor LabelColour(0, 0, 0x80); // $800000

QImage blankRuler(int width, int height) {
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage ruler(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    ruler.fill(Qt::white);
    return ruler;
}

QFont labelFont() {
    // A size in pixels keeps the text within the 16-pixel ruler whatever the screen's resolution.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Calls `draw` with each multiple of `step` mm up to `length` pixels' worth.
void eachMark(int length, double zoom, int step, const std::function<void(int)>& draw) {
    // For example, 800 pixels at zoom 2 cover 1600 mm, so a step of 500 gives 0, 500, 1000 and
    // 1500. The step must be positive or the loop would not end.
    const int limit = rnd(length * zoom);
    for (int p = 0; p <= limit; p += step)
        draw(p);
}

} // namespace

QImage PaintHorizontalRuler(int width, double zoom) {
    QImage ruler = blankRuler(width, Size);
    // Written this way round so that NaN is caught as well as zero and negative values; such a
    // zoom yields a blank ruler.
    if (!(zoom > 0))
        return ruler;
    const DrawingMapping m{zoom};
    QPainter p(&ruler);
    p.setPen(Qt::black);
    p.drawLine(0, Size - 1, ruler.width() - 1, Size - 1);
    eachMark(width, zoom, 100,
             [&](int mm) { p.drawLine(m.ToPixel(mm) + Size, 11, m.ToPixel(mm) + Size, 13); });
    eachMark(width, zoom, 500,
             [&](int mm) { p.drawLine(m.ToPixel(mm) + Size, 6, m.ToPixel(mm) + Size, 13); });
    p.setFont(labelFont());
    p.setPen(LabelColour);
    const QFontMetrics metrics(p.font());
    eachMark(width, zoom, 1000, [&](int mm) {
        const QString text = QString::number(rnd(mm / 1000.0));
        // Half the text width is taken off so that the number is centred on its tick.
        const int x = rnd(mm / zoom - metrics.horizontalAdvance(text) / 2.0) + Size;
        p.drawText(x, 1 + metrics.ascent(), text);
    });
    return ruler;
}

QImage PaintVerticalRuler(int height, double zoom) {
    QImage ruler = blankRuler(Size, height);
    if (!(zoom > 0))
        return ruler;
    const DrawingMapping m{zoom};
    QPainter p(&ruler);
    p.setPen(Qt::black);
    p.drawLine(Size - 1, 0, Size - 1, ruler.height() - 1);
    eachMark(height, zoom, 100, [&](int mm) { p.drawLine(11, m.ToPixel(mm), 13, m.ToPixel(mm)); });
    eachMark(height, zoom, 500, [&](int mm) { p.drawLine(6, m.ToPixel(mm), 13, m.ToPixel(mm)); });
    p.setFont(labelFont());
    p.setPen(LabelColour);
    const QFontMetrics metrics(p.font());
    eachMark(height, zoom, 1000, [&](int mm) {
        const QString text = QString::number(rnd(mm / 1000.0));
        const int x = 8 - metrics.horizontalAdvance(text) / 2;
        // Starts the text 6 pixels above the mark, about half the font's height, to centre it
        // there.
        p.drawText(x, rnd(mm / zoom - 6) + metrics.ascent(), text);
    });
    return ruler;
}

void MarkHorizontalRuler(QImage& ruler, int x) {
    QPainter p(&ruler);
    // Applying the same line twice restores the pixels, so erasing needs the same position as
    // drawing. On white the result is the pen's own red: 00FFFF xor FFFFFF is FF0000.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QColor(255, 0, 0)); // $0000FF
    p.drawLine(x + Size, 1, x + Size, 13);
}

void MarkVerticalRuler(QImage& ruler, int y) {
    QPainter p(&ruler);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QColor(255, 0, 0));
    p.drawLine(1, y, 14, y);
}
