/*
 * Draws a PDF into a byte array in memory and, in grayscale, turns the drawing gray on its way
 * there. A painter on the device asks the writer for its paint engine: in colour that is Qt's PDF
 * engine, in grayscale an engine that holds a second painter. State changes reach this second
 * painter with their colours made gray; shapes and text then pass as they are, while pictures are
 * converted. It paints on a small device that lends the writer's PDF engine, so both modes end in
 * the same buffer. The painter has to end before the bytes are saved.
 */
#include "common/pdf_printout.h"

#include <QBrush>
#include <QGradient>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPixmap>

#include "common/safe_save.h"

namespace {

// An invalid colour stays invalid; rebuilt from its gray value it would become a valid black.
// qGray weighs red, green and blue 11:16:5 out of 32, so pure red gives 255 * 11 / 32 = 87.
QColor grayOf(const QColor& colour) {
    if (!colour.isValid())
        return colour;
    const int g = qGray(colour.rgb());
    return QColor(g, g, g, colour.alpha());
}

// A picture in gray; one without transparency becomes an 8-bit gray picture,
// which the PDF keeps as such.
QImage grayImage(const QImage& image) {
    // ARGB32 lets the loop read every source format as QRgb, with colours not multiplied by alpha,
    // so that the gray does not depend on the transparency.
    const QImage colour = image.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = image.hasAlphaChannel();
    QImage gray(colour.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_Grayscale8);
    // A new QImage has a default resolution; the picture's own must be carried over.
    gray.setDotsPerMeterX(image.dotsPerMeterX());
    gray.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < colour.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        uchar* out = gray.scanLine(y);
        for (int x = 0; x < colour.width(); ++x) {
            const int g = qGray(in[x]);
            if (alpha)
                reinterpret_cast<QRgb*>(out)[x] = qRgba(g, g, g, qAlpha(in[x]));
            else
                out[x] = uchar(g);
        }
    }
    return gray;
}

QBrush grayBrush(const QBrush& brush) {
    QBrush gray = brush;
    if (const QGradient* gradient = brush.gradient()) {
        // Copying through the base class keeps the kind of gradient and its geometry, since
        // QGradient itself holds them for its subclasses.
        QGradient copy = *gradient;
        QGradientStops stops = copy.stops();
        for (QGradientStop& stop : stops)
            stop.second = grayOf(stop.second);
        copy.setStops(stops);
        gray = QBrush(copy);
        // The brush made from the gradient starts without a transform, so the old one is set
        // again.
        gray.setTransform(brush.transform());
    } else if (brush.style() == Qt::TexturePattern) {
        gray.setTextureImage(grayImage(brush.textureImage()));
    } else {
        gray.setColor(grayOf(brush.color()));
    }
    return gray;
}

// Width, dashes, caps and joins stay as copied. A pen's colour is that of its brush, so this
// covers plain and gradient pens alike.
QPen grayPen(const QPen& pen) {
    QPen gray = pen;
    gray.setBrush(grayBrush(pen.brush()));
    return gray;
}

} // namespace

// Passes every drawing on to a painter on the target device, with the
// painter's state in gray. It takes every feature, so the painter hands it
// shapes, text and pictures as they were drawn, with the transformation and
// clipping as state.
class GrayscaleDevice::Engine : public QPaintEngine {
public:
    explicit Engine(QPaintDevice& target) : QPaintEngine(AllFeatures), m_target(target) {}

    // The device passed in is the grayscale one and is not used: the second painter opens on the
    // target. If that fails, the outer painter's begin fails too.
    bool begin(QPaintDevice*) override { return m_painter.begin(&m_target); }
    // Ending the second painter ends the target's engine, which is what completes a PDF.
    bool end() override { return m_painter.end(); }
    Type type() const override { return User; }

    // QPainter calls this before a drawing with flags for what has changed, and only that is
    // passed on. The transform goes first, because the clips set below are in logical coordinates
    // and are mapped by the transform in force at that moment.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        QPainter& p = m_painter;
        if (dirty & DirtyTransform)
            p.setTransform(state.transform());
        if (dirty & DirtyPen)
            p.setPen(grayPen(state.pen()));
        if (dirty & DirtyBrush)
            p.setBrush(grayBrush(state.brush()));
        if (dirty & DirtyBrushOrigin)
            p.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            p.setFont(state.font());
        if (dirty & DirtyBackground)
            p.setBackground(grayBrush(state.backgroundBrush()));
        if (dirty & DirtyBackgroundMode)
            p.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyClipRegion)
            p.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            p.setClipPath(state.clipPath(), state.clipOperation());
        // Must follow the two clips above: setting a clip also switches clipping on, which would
        // undo a state that has it off.
        if (dirty & DirtyClipEnabled)
            p.setClipping(state.isClipEnabled());
        if (dirty & DirtyHints) {
            // setRenderHints only adds or removes the hints it is given. Without clearing them
            // first, antialiasing once switched on would stay on after the state drops it.
            p.setRenderHints(p.renderHints(), false);
            p.setRenderHints(state.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode)
            p.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            p.setOpacity(state.opacity());
    }

    void drawRects(const QRect* rects, int count) override { m_painter.drawRects(rects, count); }
    void drawRects(const QRectF* rects, int count) override { m_painter.drawRects(rects, count); }
    void drawLines(const QLine* lines, int count) override { m_painter.drawLines(lines, count); }
    void drawLines(const QLineF* lines, int count) override { m_painter.drawLines(lines, count); }
    void drawEllipse(const QRect& r) override { m_painter.drawEllipse(r); }
    void drawEllipse(const QRectF& r) override { m_painter.drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
    void drawPoints(const QPoint* points, int count) override {
        m_painter.drawPoints(points, count);
    }
    void drawPoints(const QPointF* points, int count) override {
        m_painter.drawPoints(points, count);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        drawAnyPolygon(points, count, mode);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        drawAnyPolygon(points, count, mode);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        // A one-bit pixmap paints in the pen's colour, already gray.
        if (pixmap.depth() == 1)
            m_painter.drawPixmap(r, pixmap, source);
        else
            m_painter.drawImage(r, grayImage(pixmap.toImage()), source);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
        if (pixmap.depth() == 1)
            m_painter.drawTiledPixmap(r, pixmap, offset);
        else
            m_painter.drawTiledPixmap(r, QPixmap::fromImage(grayImage(pixmap.toImage())), offset);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_painter.drawImage(r, grayImage(image), source, flags);
    }
    // Text is drawn with the pen, which updateState has already made gray.
    void drawTextItem(const QPointF& at, const QTextItem& text) override {
        m_painter.drawTextItem(at, text);
    }

private:
    // Serves both the integer and the floating-point corners. A polyline stays open and unfilled;
    // the other modes close the shape, and the two fill rules differ only where it crosses or
    // overlaps itself.
    template <typename Point>
    void drawAnyPolygon(const Point* points, int count, PolygonDrawMode mode) {
        switch (mode) {
        case PolylineMode:
            m_painter.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_painter.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_painter.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_painter.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }

    QPaintDevice& m_target;
    QPainter m_painter;
};

GrayscaleDevice::GrayscaleDevice(QPaintDevice& target)
    : m_target(target), m_engine(std::make_unique<Engine>(target)) {}

// Defined here, where Engine is a complete type, as the unique_ptr needs to delete it.
GrayscaleDevice::~GrayscaleDevice() = default;

QPaintEngine* GrayscaleDevice::paintEngine() const {
    return m_engine.get();
}

// Asks the target through its public functions, because metric() is protected and cannot be called
// on another QPaintDevice. The answers must be the target's, or the outer painter would lay out
// for a different page size or resolution.
int GrayscaleDevice::metric(PaintDeviceMetric metric) const {
    const QPaintDevice& t = m_target;
    switch (metric) {
    case PdmWidth:
        return t.width();
    case PdmHeight:
        return t.height();
    case PdmWidthMM:
        return t.widthMM();
    case PdmHeightMM:
        return t.heightMM();
    case PdmNumColors:
        return t.colorCount();
    case PdmDepth:
        return t.depth();
    case PdmDpiX:
        return t.logicalDpiX();
    case PdmDpiY:
        return t.logicalDpiY();
    case PdmPhysicalDpiX:
        return t.physicalDpiX();
    case PdmPhysicalDpiY:
        return t.physicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(t.devicePixelRatio());
    // The scale factor keeps the fraction that the plain ratio loses: 1.5 is rounded to 2 above,
    // but here it is multiplied up before rounding.
    case PdmDevicePixelRatioScaled:
        return qRound(t.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

// The PDF writer; in grayscale its painters paint through a GrayscaleDevice
// onto the writer's own engine, which a plain view of the writer lends.
class PdfPrintout::Writer : public QPdfWriter {
public:
    Writer(QIODevice* out, ColourMode mode) : QPdfWriter(out) {
        if (mode == ColourMode::Grayscale)
            m_gray = std::make_unique<GrayscaleDevice>(m_own);
    }

    // QPainter gets its engine from here when it begins, so this choice alone decides between
    // colour and gray.
    QPaintEngine* paintEngine() const override {
        return m_gray ? m_gray->paintEngine() : QPdfWriter::paintEngine();
    }

private:
    class OwnEngine : public QPaintDevice {
    public:
        explicit OwnEngine(const Writer& writer) : m_writer(writer) {}
        // The qualified call passes by Writer's override. A virtual call would return the gray
        // engine again, which would then be painting onto itself.
        QPaintEngine* paintEngine() const override { return m_writer.QPdfWriter::paintEngine(); }

    protected:
        int metric(PaintDeviceMetric metric) const override {
            return m_writer.QPdfWriter::metric(metric);
        }

    private:
        const Writer& m_writer;
    };

    // Declared before m_gray, which keeps a reference to it and so must be destroyed first.
    OwnEngine m_own{*this};
    std::unique_ptr<GrayscaleDevice> m_gray;
};

PdfPrintout::PdfPrintout(const QPageLayout& layout, int resolution, const QString& title,
                         const QString& creator, ColourMode mode)
    : m_writer(std::make_unique<Writer>(&m_buffer, mode)) {
    // The writer already holds the buffer's address; the buffer has to be open before a painter
    // begins on the writer.
    m_buffer.open(QIODevice::WriteOnly);
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(layout);
    m_writer->setTitle(title);
    m_writer->setCreator(creator);
}

PdfPrintout::~PdfPrintout() = default;

QPagedPaintDevice& PdfPrintout::device() {
    return *m_writer;
}

// Takes the bytes as they are at the call and leaves them unchanged, so the same printout can be
// saved again to another path.
QString PdfPrintout::saveTo(const QString& path) {
    return saveFileSafely(path, m_bytes);
}
