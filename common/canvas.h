#pragma once

#include "common/colour.h"
#include "common/polygon_fill.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// A drawing surface with persistent pen, brush and font, in the manner the
// programs' drawing code expects: state is set once and used by every later
// call, thin lines leave out their end pixel, rectangles and ellipses leave
// out their right and bottom edge, text is placed by its top-left corner and
// the pen can combine with the picture by exclusive-or or inversion. A pen or
// brush whose colour is clNone draws or fills nothing.
//
// It draws on an off-screen QImage (owned or borrowed) or on any other paint
// device, such as a printer; the raster modes need an image. Nothing is
// antialiased, text included, so the same drawing always gives the same
// pixels. Coordinates far off the device are cut to a margin around it.
class TCanvas {
public:
    enum PenMode { pmCopy, pmXor, pmNot };
    enum PenStyle { psSolid, psDot, psClear };
    enum BrushStyle { bsSolid, bsClear };

    struct PenState {
        TColor color = clBlack;
        int width = 1;
        PenMode mode = pmCopy;
        PenStyle style = psSolid;
    };
    struct BrushState {
        TColor color = clWhite;
        BrushStyle style = bsSolid;
    };
    struct FontState {
        QString name = QStringLiteral("Arial");
        int size = 8; // points
        TColor color = clBlack;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    // The drawing order of every pixel of an image, for redrawing a few
    // drawings into a picture of the rest: while a layer is set, drawings in
    // copy mode on a plain 32-bit image record the current order in the
    // pixels they cover (record) or cover only pixels of a lower order
    // (test). Thin solid lines do so as they are plotted; shapes and text
    // painted by the painter are drawn also on two scratch images of
    // different colours to find their pixels, which is slow, so only a
    // limited number of them is taken per layer. Anything else (exclusive-or,
    // inversion, pictures, too many painted shapes, an order beyond
    // MaxOrder) marks the layer broken.
    struct DepthLayer {
        // Orders go from 0 to MaxOrder; each pixel keeps its order plus one
        // (0: below any drawing) in 16 bits, which halves the memory a big
        // picture's drawing touches.
        static constexpr std::int32_t MaxOrder = 65534;
        std::vector<std::uint16_t> order; // row by row, the image's size
        int width = 0;
        int height = 0;
        bool test = false;
        std::int32_t current = 0;
        bool broken = false;
        // Painted shapes and the pixels they reached since the reset or
        // since the owner set them back to zero; beyond paintLimit shapes or
        // areaLimit times the image's pixels the layer breaks.
        int painted = 0;
        qint64 paintedArea = 0;
        int paintLimit = 256;
        int areaLimit = 4;
        QImage scratch[2];
        // Every pixel below any drawing, for an image of the given size.
        void reset(int w, int h);
    };

    TCanvas();
    // Draws on an image of its own of the given size, filled white.
    TCanvas(int width, int height);
    // Draws on a device owned by someone else (an image or a printer); the
    // device must outlive the canvas or its next setDevice().
    explicit TCanvas(QPaintDevice* device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // An image ready for drawing: 32-bit, white, 96 dots per inch (so that
    // point sizes give the pixel sizes of a common screen).
    static QImage createImage(int width, int height);
    // The colour of one image pixel, clNone outside the image.
    static TColor pixel(const QImage& image, int x, int y);

    // Replaces the own image by a new one of the given size, filled white.
    void resize(int width, int height);
    void setDevice(QPaintDevice* device);
    QPaintDevice* device() const { return m_device; }
    // The image drawn on, or none when drawing on another device.
    QImage* image() const { return m_image; }
    int width() const;
    int height() const;
    // Starts painting now (it starts with the first drawing otherwise);
    // false when the device cannot be painted, such as a printer that fails.
    bool begin();
    // Ends the open painter, so that the device can be read or resized.
    void flush();

    PenState pen;
    BrushState brush;
    FontState font;

    void moveTo(int x, int y);
    // Line from the pen position; a thin pen leaves out the end pixel.
    void lineTo(int x, int y);
    void line(QPoint from, QPoint to);
    QPoint penPos() const { return m_penPos; }
    // Open line through the points; a thin pen leaves out the last pixel.
    void polyline(const QPoint* points, int count);
    void polyline(std::span<const QPoint> points) { polyline(points.data(), int(points.size())); }
    // Closed, filled with the brush (even-odd rule) and outlined with the pen.
    void polygon(const QPoint* points, int count);
    void polygon(std::span<const QPoint> points) { polygon(points.data(), int(points.size())); }
    // Rectangle and ellipse in the box from (x1, y1) up to but not including (x2, y2).
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush, no outline.
    void fillRect(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y); an opaque background in the
    // brush colour unless the brush is clear.
    void textOut(int x, int y, const QString& text);
    // Every pixel textOut may set for the text in that font at (x, y).
    QRect textReach(const FontState& f, int x, int y, const QString& text) const;
    int textWidth(const QString& text);
    int textHeight(const QString& text);
    // Pictures. With a transparent colour, pixels of exactly that colour are
    // left out. A null picture draws nothing.
    void draw(int x, int y, const QImage& picture, TColor transparent = clNone);
    void stretchDraw(const QRect& target, const QImage& picture, TColor transparent = clNone);
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor colour);
    // setPixel at every (x, y) with x from xs and y from ys (a grid of dots);
    // on a plain 32-bit image they go straight into its rows.
    void pixelGrid(std::span<const int> xs, std::span<const int> ys, TColor colour);
    // Sets the depth layer (none: plain drawing); it must outlive its use.
    void setDepthLayer(DepthLayer* layer);

private:
    // The painter for one drawing that can reach `reach`. Under a depth layer
    // the drawing is followed instead (`redraw` draws it again with the layer
    // unset) and none is returned; without a redraw the drawing cannot be
    // followed and breaks the layer. Every drawing by the painter gets it
    // here, so that none can pass a layer by.
    QPainter* painterFor(const QRect& reach, const std::function<void()>& redraw);
    QPainter& openPainter();
    // The depth layer's side (canvas_depth.cpp): a drawing followed through
    // the scratch images, and the orders thin lines plotted straight into a
    // w x h image record or test (none when the layer cannot follow them,
    // which breaks it).
    void follow(const QRect& reach, const std::function<void()>& draw);
    std::uint16_t* followedOrders(int w, int h);
    bool penVisible() const { return pen.style != psClear && pen.color != clNone; }
    bool brushVisible() const { return brush.style != bsClear && brush.color != clNone; }
    bool thinSolid() const { return pen.width <= 1 && pen.style == psSolid; }
    void applyPen(QPainter& p, bool forFill);
    void applyMode(QPainter& p);
    QFont qfont() const;
    static QFont qfontOf(const FontState& font);
    void segment(QPainter& p, QPoint from, QPoint to);
    void plotLine(int x0, int y0, int x1, int y1);
    void plotPath(const QPoint* points, int count);
    bool polygonDirectly(const QPoint* points, int count);
    bool writesDirectly() const;
    void flushPoints(QPainter& p);
    bool clipFarLine(int& x0, int& y0, int& x1, int& y1) const;
    bool nearDevice(const QPoint* points, int count) const;

    std::unique_ptr<QImage> m_ownImage;
    QImage* m_image = nullptr;
    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QPoint m_penPos;
    std::vector<QPoint> m_points; // thin-line pixels waiting for one drawPoints call
    std::vector<QPoint> m_clipped;
    PolygonFill m_fill;
    DepthLayer* m_depth = nullptr;
};
