#include "common/canvas.h"

#include "common/raster_lines.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// 96 dots per inch in dots per metre.
constexpr int ScreenDotsPerMetre = 3780;

// Beyond any device: what a drawing's reach is cut to.
constexpr int FarReach = 1 << 24;

QImage maskedCopy(const QImage& picture, TColor transparent) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = toQColor(transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
        }
    }
    return out;
}

// Sutherland-Hodgman against one side of the margin rectangle.
template <typename Inside, typename Cross>
std::vector<QPointF> clipSide(const std::vector<QPointF>& in, Inside inside, Cross cross) {
    std::vector<QPointF> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const QPointF& a = in[i];
        const QPointF& b = in[(i + 1) % in.size()];
        if (inside(a)) {
            out.push_back(a);
            if (!inside(b))
                out.push_back(cross(a, b));
        } else if (inside(b)) {
            out.push_back(cross(a, b));
        }
    }
    return out;
}

// What a drawing through the points can cover, with a pen of the given width.
QRect reachOf(const QPoint* points, int count, int penWidth) {
    if (count < 1)
        return QRect();
    const auto [left, top, right, bottom] = PointBox::of(points, count);
    // Far coordinates and wide pens only need to reach beyond the device;
    // a pen width from a file may be as large as an int holds.
    const int m = std::clamp(penWidth, 1, FarReach) + 2;
    auto near = [](int v) { return std::clamp(v, -FarReach, FarReach); };
    return QRect(QPoint(near(left) - m, near(top) - m), QPoint(near(right) + m, near(bottom) + m));
}

QRect boxReach(int x1, int y1, int x2, int y2, int penWidth) {
    const QPoint corners[2] = {{x1, y1}, {x2, y2}};
    return reachOf(corners, 2, penWidth);
}

} // namespace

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

QImage TCanvas::createImage(int width, int height) {
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    image.setDotsPerMeterX(ScreenDotsPerMetre);
    image.setDotsPerMeterY(ScreenDotsPerMetre);
    image.fill(Qt::white);
    return image;
}

TColor TCanvas::pixel(const QImage& image, int x, int y) {
    if (!image.valid(x, y))
        return clNone;
    return fromQRgb(image.pixel(x, y));
}

void TCanvas::resize(int width, int height) {
    flush();
    m_ownImage = std::make_unique<QImage>(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    m_ownImage->fill(Qt::white);
    m_image = m_ownImage.get();
    m_device = m_image;
}

void TCanvas::setDevice(QPaintDevice* device) {
    flush();
    m_ownImage.reset();
    m_device = device;
    m_image =
        (device && device->devType() == QInternal::Image) ? static_cast<QImage*>(device) : nullptr;
}

int TCanvas::width() const {
    return m_device ? m_device->width() : 0;
}

int TCanvas::height() const {
    return m_device ? m_device->height() : 0;
}

bool TCanvas::begin() {
    return openPainter().isActive();
}

void TCanvas::flush() {
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void TCanvas::setDepthLayer(DepthLayer* layer) {
    m_depth = layer;
}

QPainter* TCanvas::painterFor(const QRect& reach, const std::function<void()>& redraw) {
    if (m_depth) {
        if (redraw) {
            follow(reach, redraw);
            return nullptr;
        }
        m_depth->broken = true;
    }
    return &openPainter();
}

QPainter& TCanvas::openPainter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (m_device)
            m_painter->begin(m_device);
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                      QPainter::SmoothPixmapTransform,
                                  false);
        // Pictures go to a printer as they are: the PDF writer would
        // otherwise store them as JPEG, blurring line art, and load the JPEG
        // codec, whose thread-local block trips the leak checker's scan at
        // exit in the sanitizer builds.
        m_painter->setRenderHint(QPainter::LosslessImageRendering, !m_image);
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

void TCanvas::applyPen(QPainter& p, bool forFill) {
    applyMode(p);
    if (!penVisible()) {
        p.setPen(Qt::NoPen);
    } else {
        // Thin pens are cosmetic one-pixel pens with flat ends; wide pens have
        // round ends and joins. Dots are as long as the gaps between them.
        const bool thin = pen.width <= 1;
        QPen qpen(toQColor(pen.color), thin ? 0 : pen.width, Qt::SolidLine,
                  thin ? Qt::FlatCap : Qt::RoundCap, thin ? Qt::MiterJoin : Qt::RoundJoin);
        if (pen.style == psDot) {
            const double dash = 3.0 / qMax(1, pen.width);
            qpen.setDashPattern({dash, dash});
            qpen.setCapStyle(Qt::FlatCap);
        }
        p.setPen(qpen);
    }
    if (forFill && brushVisible())
        p.setBrush(toQColor(brush.color));
    else
        p.setBrush(Qt::NoBrush);
}

QFont TCanvas::qfont() const {
    return qfontOf(font);
}

QFont TCanvas::qfontOf(const FontState& font) {
    QFont f(font.name);
    // Sizes come from files too; beyond a page-high glyph nothing is readable.
    f.setPointSize(std::clamp(font.size, 1, 1000));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool TCanvas::clipFarLine(int& x0, int& y0, int& x1, int& y1) const {
    return clipToMargin(x0, y0, x1, y1, width(), height());
}

bool TCanvas::nearDevice(const QPoint* points, int count) const {
    const int right = width() + FarMargin;
    const int bottom = height() + FarMargin;
    return std::all_of(points, points + count, [&](const QPoint& p) {
        return p.x() >= -FarMargin && p.x() < right && p.y() >= -FarMargin && p.y() < bottom;
    });
}

// Thin solid lines are plotted pixel by pixel (Bresenham) so that the end
// pixel is left out exactly and exclusive-or touches every pixel once. On a
// plain 32-bit image the pixels are written straight into it (plotPath; the
// raster painter draws into the same memory, so the order of drawing is
// kept); elsewhere they are collected here and drawn with one call.
void TCanvas::plotLine(int x0, int y0, int x1, int y1) {
    if (!clipFarLine(x0, y0, x1, y1))
        return;
    walkLine<false>(x0, y0, x1, y1, 0, 0, [this](int x, int y) { m_points.emplace_back(x, y); });
}

void TCanvas::plotPath(const QPoint* points, int count) {
    const QRgb colour = toQRgb(pen.color);
    const int w = m_image->width();
    const int h = m_image->height();
    uchar* const bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    auto at = [bits, stride](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + y * stride)[x];
    };
    auto eachLine = [&](auto plot) { walkPath(points, count, w, h, plot); };
    // Under a depth layer each pixel records its drawing order, or is drawn
    // only over pixels of a lower one.
    if (std::uint16_t* const order = m_depth ? followedOrders(w, h) : nullptr) {
        const auto current = std::uint16_t(m_depth->current + 1);
        if (m_depth->test) {
            eachLine([&](int x, int y) {
                if (current > order[size_t(y) * size_t(w) + size_t(x)])
                    at(x, y) = colour;
            });
        } else {
            eachLine([&](int x, int y) {
                at(x, y) = colour;
                order[size_t(y) * size_t(w) + size_t(x)] = current;
            });
        }
    } else if (pen.mode == pmXor) {
        eachLine([&](int x, int y) { at(x, y) ^= colour & 0xFFFFFF; });
    } else if (pen.mode == pmNot) {
        eachLine([&](int x, int y) {
            QRgb& px = at(x, y);
            px = ~px | 0xFF000000u;
        });
    } else {
        QRgb* const pixels = reinterpret_cast<QRgb*>(bits);
        const std::ptrdiff_t rowPixels = stride / qsizetype(sizeof(QRgb));
        walkPath(
            points, count, w, h, [&](int x, int y) { at(x, y) = colour; },
            [&](int x0, int y0, int x1, int y1) {
                setLinePixels(pixels, rowPixels, x0, y0, x1, y1, colour);
            });
    }
}

bool TCanvas::writesDirectly() const {
    if (!m_image || m_image->devicePixelRatio() != 1.0)
        return false;
    const QImage::Format f = m_image->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

void TCanvas::flushPoints(QPainter& p) {
    if (!m_points.empty())
        p.drawPoints(m_points.data(), int(m_points.size()));
    m_points.clear();
}

void TCanvas::segment(QPainter& p, QPoint from, QPoint to) {
    if (from == to)
        return;
    if (thinSolid()) {
        plotLine(from.x(), from.y(), to.x(), to.y());
        return;
    }
    int x0 = from.x(), y0 = from.y(), x1 = to.x(), y1 = to.y();
    if (clipFarLine(x0, y0, x1, y1))
        p.drawLine(x0, y0, x1, y1);
}

void TCanvas::moveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y) {
    const QPoint to(x, y);
    const QPoint path[2] = {m_penPos, to};
    if (penVisible() && thinSolid() && writesDirectly()) {
        // Straight into the image: the painter's pen is not needed.
        plotPath(path, 2);
    } else if (penVisible()) {
        QPainter* const painting = painterFor(reachOf(path, 2, pen.width), [&] { lineTo(x, y); });
        if (!painting)
            return;
        QPainter& p = *painting;
        applyPen(p, false);
        segment(p, m_penPos, to);
        flushPoints(p);
    }
    m_penPos = to;
}

void TCanvas::line(QPoint from, QPoint to) {
    moveTo(from.x(), from.y());
    lineTo(to.x(), to.y());
}

void TCanvas::polyline(const QPoint* points, int count) {
    if (count < 1)
        return;
    if (penVisible() && count > 1 && thinSolid() && writesDirectly()) {
        plotPath(points, count);
    } else if (penVisible() && count > 1) {
        QPainter* const painting =
            painterFor(reachOf(points, count, pen.width), [&] { polyline(points, count); });
        if (!painting)
            return;
        QPainter& p = *painting;
        applyPen(p, false);
        if (thinSolid() || !nearDevice(points, count)) {
            for (int i = 1; i < count; ++i)
                segment(p, points[i - 1], points[i]);
            flushPoints(p);
        } else {
            p.drawPolyline(points, count);
        }
    }
    m_penPos = points[count - 1];
}

// Filled and outlined straight into the image, the outline plotted like
// every thin line: the painter's own fill and outline depend on where the
// device cuts them, so the same polygon moved by whole pixels would not
// always give the same pixels moved (and the painter's set-up costs more
// than a small polygon's pixels). False when the polygon needs the painter.
bool TCanvas::polygonDirectly(const QPoint* points, int count) {
    if ((penVisible() && !thinSolid()) || pen.mode != pmCopy || !writesDirectly() ||
        !nearDevice(points, count))
        return false;
    const QRgb fill = toQRgb(brush.color);
    if (brushVisible())
        m_fill.fill(*m_image, points, count, fill);
    if (penVisible()) {
        m_clipped.assign(points, points + count);
        m_clipped.push_back(points[0]);
        plotPath(m_clipped.data(), int(m_clipped.size()));
    }
    return true;
}

void TCanvas::polygon(const QPoint* points, int count) {
    if (count < 2 || (!penVisible() && !brushVisible()))
        return;
    if (!m_depth && polygonDirectly(points, count))
        return;
    QPainter* const painting =
        painterFor(reachOf(points, count, pen.width), [&] { polygon(points, count); });
    if (!painting || polygonDirectly(points, count))
        return;
    QPainter& p = *painting;
    applyPen(p, true);
    if (nearDevice(points, count)) {
        p.drawPolygon(points, count, Qt::OddEvenFill);
        return;
    }
    // Cut to the margin: the new edges lie outside the device, so what can
    // be seen is unchanged.
    const double l = -FarMargin;
    const double t = -FarMargin;
    const double r = double(width()) + FarMargin;
    const double b = double(height()) + FarMargin;
    std::vector<QPointF> poly(points, points + count);
    auto atX = [](double x) {
        return [x](const QPointF& a, const QPointF& c) {
            return QPointF(x, a.y() + (c.y() - a.y()) * (x - a.x()) / (c.x() - a.x()));
        };
    };
    auto atY = [](double y) {
        return [y](const QPointF& a, const QPointF& c) {
            return QPointF(a.x() + (c.x() - a.x()) * (y - a.y()) / (c.y() - a.y()), y);
        };
    };
    poly = clipSide(
        poly, [&](const QPointF& q) { return q.x() >= l; }, atX(l));
    poly = clipSide(
        poly, [&](const QPointF& q) { return q.x() <= r; }, atX(r));
    poly = clipSide(
        poly, [&](const QPointF& q) { return q.y() >= t; }, atY(t));
    poly = clipSide(
        poly, [&](const QPointF& q) { return q.y() <= b; }, atY(b));
    if (poly.size() < 2)
        return;
    m_clipped.clear();
    for (const QPointF& q : poly)
        m_clipped.emplace_back(int(std::lround(q.x())), int(std::lround(q.y())));
    p.drawPolygon(m_clipped.data(), int(m_clipped.size()), Qt::OddEvenFill);
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2) {
    QPainter* const painting =
        painterFor(boxReach(x1, y1, x2, y2, pen.width), [&] { rectangle(x1, y1, x2, y2); });
    if (!painting)
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QRect margin(-FarMargin, -FarMargin, width() + 2 * FarMargin, height() + 2 * FarMargin);
    // Edges moved to the margin stay outside the device.
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)) & margin;
    if (box.isEmpty())
        return;
    QPainter& p = *painting;
    applyPen(p, true);
    if (!penVisible()) {
        if (brushVisible())
            p.fillRect(box, toQColor(brush.color));
    } else if (pen.width <= 1) {
        // One pass, so that exclusive-or touches the outline once.
        p.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        // A wide outline lies inside the box.
        if (brushVisible())
            p.fillRect(box, toQColor(brush.color));
        p.setBrush(Qt::NoBrush);
        const int inset = pen.width / 2;
        p.drawRect(QRect(box.x() + inset, box.y() + inset, qMax(0, box.width() - 1 - 2 * inset),
                         qMax(0, box.height() - 1 - 2 * inset)));
    }
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2) {
    QPainter* const painting =
        painterFor(boxReach(x1, y1, x2, y2, pen.width), [&] { ellipse(x1, y1, x2, y2); });
    if (!painting)
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1 || (!penVisible() && !brushVisible()))
        return;
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QRect margin(-FarMargin, -FarMargin, width() + 2 * FarMargin, height() + 2 * FarMargin);
    if (!r.intersects(margin))
        return;
    QPainter& p = *painting;
    applyPen(p, true);
    p.drawEllipse(r.adjusted(0, 0, -1, -1) | QRect(r.topLeft(), QSize(1, 1)));
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2) {
    QPainter* const painting =
        painterFor(boxReach(x1, y1, x2, y2, 0), [&] { fillRect(x1, y1, x2, y2); });
    if (!painting)
        return;
    QPainter& p = *painting;
    applyMode(p);
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (brushVisible())
        p.fillRect(r, toQColor(brush.color));
}

void TCanvas::textOut(int x, int y, const QString& text) {
    // Only a depth layer needs the reach.
    const QRect reach = m_depth ? textReach(font, x, y, text) : QRect();
    QPainter* const painting = painterFor(reach, [&] { textOut(x, y, text); });
    if (!painting)
        return;
    QPainter& p = *painting;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont f = qfont();
    p.setFont(f);
    const QFontMetrics fm(f, m_device);
    if (brushVisible())
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), toQColor(brush.color));
    p.setPen(toQColor(font.color));
    p.drawText(x, y + fm.ascent(), text);
    m_penPos = QPoint(x + fm.horizontalAdvance(text), y);
}

QRect TCanvas::textReach(const FontState& f, int x, int y, const QString& text) const {
    // Glyphs may lean or hang beyond their advance: a line height round it.
    const QFontMetrics fm(qfontOf(f), m_device);
    const int h = fm.height();
    return QRect(x - h, y - h, fm.horizontalAdvance(text) + 2 * h, 3 * h);
}

int TCanvas::textWidth(const QString& text) {
    return QFontMetrics(qfont(), m_device).horizontalAdvance(text);
}

int TCanvas::textHeight(const QString& text) {
    Q_UNUSED(text);
    return QFontMetrics(qfont(), m_device).height();
}

void TCanvas::draw(int x, int y, const QImage& picture, TColor transparent) {
    if (picture.isNull())
        return;
    // A depth layer does not follow pictures.
    QPainter& p = *painterFor(QRect(), nullptr);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (transparent == clNone)
        p.drawImage(x, y, picture);
    else
        p.drawImage(x, y, maskedCopy(picture, transparent));
}

void TCanvas::stretchDraw(const QRect& target, const QImage& picture, TColor transparent) {
    if (picture.isNull() || target.width() <= 0 || target.height() <= 0)
        return;
    QPainter& p = *painterFor(QRect(), nullptr);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (transparent == clNone) {
        p.drawImage(target, picture);
        return;
    }
    // Scale first, then key out the colour: with nearest-pixel scaling that
    // is the same picture and touches only the pixels that are drawn.
    const QImage scaled =
        picture.size() == target.size()
            ? picture
            : picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.drawImage(target.topLeft(), maskedCopy(scaled, transparent));
}

TColor TCanvas::pixel(int x, int y) const {
    if (!m_image || !m_image->valid(x, y))
        return clBlack;
    if (m_painter)
        const_cast<TCanvas*>(this)->flush();
    return fromQRgb(m_image->pixel(x, y));
}

void TCanvas::setPixel(int x, int y, TColor colour) {
    // Written straight into the image, so followed here.
    if (m_depth) {
        follow(QRect(x, y, 1, 1), [&] { setPixel(x, y, colour); });
        return;
    }
    if (!m_image || !m_image->valid(x, y))
        return;
    flush();
    m_image->setPixel(x, y, toQColor(colour).rgb());
}

void TCanvas::pixelGrid(std::span<const int> xs, std::span<const int> ys, TColor colour) {
    const QRgb value = toQColor(colour).rgb();
    // An opaque colour is stored alike in the plain 32-bit formats.
    if (m_depth || !writesDirectly() || qAlpha(value) != 255) {
        for (int y : ys)
            for (int x : xs)
                setPixel(x, y, colour);
        return;
    }
    flush();
    const int w = m_image->width();
    const int h = m_image->height();
    uchar* const bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int y : ys) {
        if (unsigned(y) >= unsigned(h))
            continue;
        QRgb* const line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x : xs)
            if (unsigned(x) < unsigned(w))
                line[x] = value;
    }
}
