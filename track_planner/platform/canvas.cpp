/*
 * Keeps pen, brush, font and mode as plain members and copies them into one QPainter whenever a
 * setter changes them, so the drawing methods can rely on the painter being up to date. The
 * setters store the value and then call applyPen, applyBrush or applyMode; the constructor does
 * the same once for the defaults. Drawing methods that need other painter settings for a moment
 * wrap the change in save and restore. Pictures take their own path through maskedCopy, which
 * turns the transparent colour into empty pixels before drawing.
 */
#include "platform/canvas.h"

#include <QFontMetrics>

#include <utility>

namespace {

// 96 dots per inch in dots per metre.
constexpr int ScreenDotsPerMetre = 3780;

// Returns an ARGB copy in which pixels of the transparent colour have become 0, that is, fully
// see-through. The comparison masks off alpha, so only red, green and blue count. A transparent
// value of 0x0000FF (red in BBGGRR order) gives the key 0xFF0000. The caller's picture stays
// unchanged, as scanLine detaches shared pixel data before the writes.
QImage maskedCopy(const QImage& picture, Canvas::Colour transparent) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    if (transparent == Canvas::NoColour)
        return out;
    const QRgb key = Canvas::toQColor(transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

Canvas::Canvas(QPaintDevice* device) : m_painter(device) {
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                 QPainter::SmoothPixmapTransform,
                             false);
    m_font = QFont(QStringLiteral("Arial"), 8);
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_painter.setFont(m_font);
    applyPen();
    applyBrush();
    applyMode();
}

Canvas::~Canvas() = default;

QImage Canvas::createImage(int width, int height) {
    // A zero or negative size becomes one pixel, because an image without pixels is null and
    // cannot be painted on.
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    image.setDotsPerMeterX(ScreenDotsPerMetre);
    image.setDotsPerMeterY(ScreenDotsPerMetre);
    image.fill(Qt::white);
    return image;
}

QColor Canvas::toQColor(Colour colour) {
    return ::toQColor(colour);
}

Canvas::Colour Canvas::fromQRgb(QRgb rgb) {
    return bgr(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

Canvas::Colour Canvas::pixel(const QImage& image, int x, int y) {
    if (!image.valid(x, y))
        return NoColour;
    return fromQRgb(image.pixel(x, y));
}

void Canvas::setPenColour(Colour colour) {
    m_penColour = colour;
    applyPen();
}

void Canvas::setPenWidth(int width) {
    m_penWidth = width;
    applyPen();
}

void Canvas::setPenStyle(PenStyle style) {
    m_penStyle = style;
    applyPen();
}

void Canvas::setPenMode(PenMode mode) {
    m_penMode = mode;
    applyMode();
}

void Canvas::setBrushColour(Colour colour) {
    m_brushColour = colour;
    applyBrush();
}

void Canvas::setFont(const QString& family, int pointSize, int styles) {
    // The font is built anew, so styles from an earlier call do not linger, and NoAntialias has to
    // be set again each time.
    m_font = QFont(family, pointSize);
    m_font.setBold(styles & Bold);
    m_font.setItalic(styles & Italic);
    m_font.setUnderline(styles & Underline);
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_painter.setFont(m_font);
}

void Canvas::setFontColour(Colour colour) {
    m_fontColour = colour;
}

void Canvas::applyPen() {
    if (!penVisible()) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    // Thin pens are cosmetic one-pixel pens with flat ends, so that a line
    // stops just before its end point; wide pens have round ends and joins.
    const bool thin = m_penWidth <= 1;
    QPen pen(toQColor(m_penColour), thin ? 0 : m_penWidth, Qt::SolidLine,
             thin ? Qt::FlatCap : Qt::RoundCap, thin ? Qt::MiterJoin : Qt::RoundJoin);
    if (m_penStyle == PenStyle::Dot) {
        // Dash lengths count in pen widths, so dividing by the width keeps dashes and gaps at
        // three pixels: with width 4, 0.75 times 4 is 3. Round caps would lengthen each dash into
        // the gaps, hence the flat ones.
        pen.setDashPattern({3.0 / qMax(1, m_penWidth), 3.0 / qMax(1, m_penWidth)});
        pen.setCapStyle(Qt::FlatCap);
    }
    m_painter.setPen(pen);
}

void Canvas::applyBrush() {
    if (m_brushColour == NoColour)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(QBrush(toQColor(m_brushColour)));
}

void Canvas::applyMode() {
    // The mode belongs to the painter as a whole, so fills and text follow it too, not only pen
    // lines. With Xor, drawing the same shape a second time brings the old pixels back; Not
    // inverts what is there, whatever the pen colour.
    switch (m_penMode) {
    case PenMode::Copy:
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case PenMode::Xor:
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case PenMode::Not:
        m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    }
}

void Canvas::polygon(const QPoint* points, int count) {
    if (count < 2 || (!penVisible() && m_brushColour == NoColour))
        return;
    m_painter.drawPolygon(points, count, Qt::OddEvenFill);
}

void Canvas::polyline(const QPoint* points, int count) {
    if (count < 2 || !penVisible())
        return;
    m_painter.drawPolyline(points, count);
    m_penPos = points[count - 1];
}

void Canvas::moveTo(int x, int y) {
    m_penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y) {
    const QPoint to(x, y);
    if (penVisible() && to != m_penPos)
        m_painter.drawLine(m_penPos, to);
    // The position moves even when nothing was drawn, so a following lineTo starts at the right
    // point.
    m_penPos = to;
}

void Canvas::line(QPoint from, QPoint to) {
    moveTo(from.x(), from.y());
    lineTo(to.x(), to.y());
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    if (m_brushColour != NoColour)
        m_painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(m_brushColour));
    if (penVisible()) {
        m_painter.save();
        // The inside was filled above. With the brush still set, drawRect would fill it again, and
        // in Xor mode that would undo the fill.
        m_painter.setBrush(Qt::NoBrush);
        const int inset = m_penWidth > 1 ? m_penWidth / 2 : 0;
        // An outline of a given width ends one pixel further right and down, hence the minus 1.
        // Wide pens are moved inwards to stay in the box: for x from 10 to 20 and pen width 4, the
        // inset is 2, the outline runs from 12 to 17, and the stroke covers 10 to 19.
        m_painter.drawRect(QRect(x1 + inset, y1 + inset, qMax(0, x2 - x1 - 1 - 2 * inset),
                                 qMax(0, y2 - y1 - 1 - 2 * inset)));
        m_painter.restore();
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1 || (!penVisible() && m_brushColour == NoColour))
        return;
    m_painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::textOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(m_font, m_painter.device());
    if (m_brushColour != NoColour)
        m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                           toQColor(m_brushColour));
    m_painter.save();
    m_painter.setPen(toQColor(m_fontColour));
    // drawText places the baseline, so the ascent is added to make y the top of the text.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_painter.restore();
}

int Canvas::textWidth(const QString& text) {
    return QFontMetrics(m_font, m_painter.device()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) {
    Q_UNUSED(text);
    return QFontMetrics(m_font, m_painter.device()).height();
}

void Canvas::draw(int x, int y, const QImage& picture, Colour transparent) {
    if (picture.isNull())
        return;
    m_painter.save();
    // Pictures ignore the pen mode; only SourceOver leaves the target alone where maskedCopy
    // cleared a pixel.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.drawImage(QPoint(x, y), maskedCopy(picture, transparent));
    m_painter.restore();
}

void Canvas::stretchDraw(const QRect& target, const QImage& picture, Colour transparent) {
    if (picture.isNull() || target.width() <= 0 || target.height() <= 0)
        return;
    // Scale first, then key out the colour: with nearest-pixel scaling that
    // is the same picture and touches only the pixels that are drawn.
    const QImage scaled =
        picture.size() == target.size()
            ? picture
            : picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.drawImage(target.topLeft(), maskedCopy(scaled, transparent));
    m_painter.restore();
}
