/*
 * Draws through one QPainter, which painter() opens on the device at the first drawing call and
 * which stays open until flush(). The public pen, brush and font fields are applied again in each
 * call that uses them, so callers may change them at any time between calls. Thin solid lines are
 * first cut near the device by clipFarLine and then plotted by plotLine; other shapes go to Qt.
 * Whatever replaces the device or touches its pixels directly has to flush first.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

TCanvas::TCanvas() : TCanvas(1, 1) {}

TCanvas::TCanvas(int width, int height) {
    resize(width, height);
}

TCanvas::TCanvas(QPaintDevice* device) {
    setDevice(device);
}

TCanvas::~TCanvas() {
    flush();
}

// The painter must end before its image is freed, hence the flush before the new image takes the
// place of the old one. A size of zero or less becomes 1, since a QImage without pixels is null
// and cannot be painted on.
void TCanvas::resize(int width, int height) {
    flush();
    m_ownImage = std::make_unique<QImage>(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    m_ownImage->fill(Qt::white);
    m_image = m_ownImage.get();
    m_device = m_image;
}

// A borrowed device must outlive its use here: the next setDevice, resize or the destructor may
// still have to end a painter that is open on it.
void TCanvas::setDevice(QPaintDevice* device) {
    flush();
    m_ownImage.reset();
    m_device = device;
    // Only a raster image is remembered in m_image. For other devices it is null, which turns off
    // the raster modes and makes pixel() return black and setPixel() do nothing.
    m_image =
        (device && device->devType() == QInternal::Image) ? static_cast<QImage*>(device) : nullptr;
}

int TCanvas::width() const {
    return m_device ? m_device->width() : 0;
}

int TCanvas::height() const {
    return m_device ? m_device->height() : 0;
}

void TCanvas::flush() {
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

QPainter& TCanvas::painter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (m_device)
            m_painter->begin(m_device);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *m_painter;
}

void TCanvas::applyMode(QPainter& p) {
    // Exclusive-or and inversion exist only on raster images; elsewhere
    // (a printer) they fall back to plain drawing.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (m_image && pen.mode == pmXor)
        mode = QPainter::RasterOp_SourceXorDestination;
    else if (m_image && pen.mode == pmNot)
        mode = QPainter::RasterOp_NotDestination;
    p.setCompositionMode(mode);
}

// Sets mode, pen and brush together, so nothing left in the painter by an earlier call shows
// through. Without forFill the brush is cleared, even if the brush field is solid.
void TCanvas::applyPen(QPainter& p, bool forFill) {
    applyMode(p);
    if (pen.style == psClear) {
        p.setPen(Qt::NoPen);
    } else {
        QPen qpen(toQColor(pen.color));
        // Width 0 is Qt's cosmetic pen, one device pixel wide under any transformation.
        qpen.setWidth(pen.width <= 1 ? 0 : pen.width);
        qpen.setStyle(pen.style == psDash  ? Qt::DashLine
                      : pen.style == psDot ? Qt::DotLine
                                           : Qt::SolidLine);
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        p.setPen(qpen);
    }
    if (forFill && brush.style == bsSolid)
        p.setBrush(toQColor(brush.color));
    else
        p.setBrush(Qt::NoBrush);
}

QFont TCanvas::qfont() const {
    QFont f(font.name);
    // Sizes come from files too; beyond a page-high glyph nothing is readable.
    f.setPointSize(std::clamp(font.size, 1, 1000));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A line with an end far off the device is cut to a margin around it first,
// so that plotting stays proportional to what can be seen. Returns false when
// nothing of the line comes near the device.
bool TCanvas::clipFarLine(int& x0, int& y0, int& x1, int& y1) const {
    const int margin = 2048;
    const double left = -margin;
    const double top = -margin;
    const double right = width() + margin;
    const double bottom = height() + margin;
    auto inside = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(x0, y0) && inside(x1, y1))
        return true;
    // Liang-Barsky on the margin rectangle.
    const double dx = double(x1) - x0;
    // Converting to double before subtracting keeps the distance between two far ends from
    // overflowing an int.
    const double dy = double(y1) - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    // One entry per edge: left, right, top, bottom. The line is start + t * (dx, dy), and the part
    // inside an edge satisfies t * p <= q. On a canvas 100 pixels wide and high, a line from (0,
    // 0) to (100000, 0) has p = 100000 and q = 2148 for the right edge, so t1 falls to 0.02148 and
    // the end is cut to x = 2148.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // The line runs parallel to this edge: it lies either wholly beyond it or never
            // crosses it.
            if (q[i] < 0.0)
                return false;
            continue;
        }
        // A negative p means the line comes in across this edge, which can only raise t0; a
        // positive one means it goes out, which can only lower t1. Once t0 passes t1 no part is
        // left inside.
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    // The start is saved because x0 and y0 are overwritten before the far end is worked out from
    // them. An end inside the margin keeps its t of 0 or 1 and comes back unchanged.
    const double sx = x0;
    const double sy = y0;
    x0 = int(std::lround(sx + t0 * dx));
    y0 = int(std::lround(sy + t0 * dy));
    x1 = int(std::lround(sx + t1 * dx));
    y1 = int(std::lround(sy + t1 * dy));
    return true;
}

// Thin solid lines are plotted pixel by pixel so that the end pixel is left
// out exactly, and so that exclusive-or touches every pixel once.
void TCanvas::plotLine(QPainter& p, int x0, int y0, int x1, int y1) {
    if (!clipFarLine(x0, y0, x1, y1))
        return;
    // Bresenham's algorithm, with dy kept negative so that one error term serves all directions.
    // From (0, 0) to (3, 1), err starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1); the
    // loop stops on reaching (3, 1) without drawing it. A line of no length draws nothing.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        p.drawPoint(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TCanvas::moveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y) {
    QPainter& p = painter();
    applyPen(p, false);
    if (pen.style != psClear) {
        if (pen.width <= 1 && pen.style == psSolid)
            plotLine(p, m_penPos.x(), m_penPos.y(), x, y);
        else
            p.drawLine(m_penPos, QPoint(x, y));
    }
    // The pen position moves even when the pen is clear and nothing was drawn.
    m_penPos = QPoint(x, y);
}

void TCanvas::polyline(const QPoint* points, int count) {
    if (count < 1)
        return;
    QPainter& p = painter();
    applyPen(p, false);
    if (pen.style != psClear) {
        if (pen.width <= 1 && pen.style == psSolid) {
            // Each piece leaves out its end pixel and the next one starts there, so a joint is
            // plotted once and does not cancel itself under exclusive-or.
            for (int i = 1; i < count; ++i)
                plotLine(p, points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
        } else {
            p.drawPolyline(points, count);
        }
    }
    m_penPos = points[count - 1];
}

void TCanvas::polygon(const QPoint* points, int count) {
    if (count < 1)
        return;
    QPainter& p = painter();
    applyPen(p, true);
    p.drawPolygon(points, count);
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    applyPen(p, true);
    // Both corners of this QRect are inside it, hence the -1: from 10 to 20 it covers pixels 10 to
    // 19. Qt's thin outline reaches one pixel further right and down than the rectangle it is
    // given, so that case passes one smaller by 1, here 9 wide. Uniting it with a single pixel
    // keeps a box one pixel wide or high from becoming empty.
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (pen.style == psClear)
        p.drawRect(r.adjusted(0, 0, 1, 1));
    else if (pen.width <= 1)
        p.drawRect(r.adjusted(0, 0, -1, -1) | QRect(r.topLeft(), QSize(1, 1)));
    else
        p.drawRect(r);
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    applyPen(p, true);
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    p.drawEllipse(r.adjusted(0, 0, -1, -1) | QRect(r.topLeft(), QSize(1, 1)));
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    // The fill combines with the picture as pen.mode says, although no outline is drawn.
    applyMode(p);
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (brush.style == bsSolid)
        p.fillRect(r, toQColor(brush.color));
}

void TCanvas::textOut(int x, int y, const QString& text) {
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont f = qfont();
    p.setFont(f);
    const QFontMetrics fm(f, m_device);
    if (brush.style == bsSolid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), toQColor(brush.color));
    p.setPen(toQColor(font.color));
    // Qt places text by its baseline; adding the ascent puts the top of the line at y.
    p.drawText(x, y + fm.ascent(), text);
    // The pen ends at the top right of the text, so a later lineTo starts from there.
    m_penPos = QPoint(x + fm.horizontalAdvance(text), y);
}

int TCanvas::textWidth(const QString& text) {
    return QFontMetrics(qfont(), m_device).horizontalAdvance(text);
}

int TCanvas::textHeight(const QString& text) {
    // The height is that of one line in the current font, whatever the text holds.
    Q_UNUSED(text);
    return QFontMetrics(qfont(), m_device).height();
}

void TCanvas::draw(int x, int y, const QImage& picture) {
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(x, y, picture);
}

void TCanvas::stretchDraw(const QRect& target, const QImage& picture) {
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(target, picture);
}

TColor TCanvas::pixel(int x, int y) const {
    if (!m_image || !m_image->valid(x, y))
        return clBlack;
    // Ending the painter completes its drawing before the pixel is read; the next drawing call
    // opens a new one. Alternating reads and drawing therefore reopens the painter each time.
    if (m_painter)
        const_cast<TCanvas*>(this)->flush();
    return fromQColor(QColor::fromRgb(m_image->pixel(x, y)));
}

void TCanvas::setPixel(int x, int y, TColor colour) {
    if (!m_image || !m_image->valid(x, y))
        return;
    // The pixel is written straight into the image, past the pen mode, so no painter may be open
    // on it.
    flush();
    m_image->setPixel(x, y, toQColor(colour).rgb());
}
