#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <span>

#include "model/colour.h"

// The planner's drawing surface: a painter with persistent pen, brush and
// font state, like the classic Windows canvas the drawing code was written
// for. Colours are 0x00BBGGRR values everywhere outside this file; they are
// turned into QColor only here. A pen or brush whose colour is
// Canvas::NoColour draws or fills nothing.
//
// Coordinates are device pixels. Nothing is antialiased (text included), so
// the same drawing always yields the same pixels.
//
// Shape rules (the classic ones):
// - lines and polylines leave out their last point when the pen is thin;
// - rectangle() and ellipse() take a box whose right and bottom edge lie just
//   outside the shape;
// - polygons fill with the even-odd rule and are outlined with the pen.
class Canvas {
public:
    using Colour = ::Colour;
    static constexpr Colour NoColour = ::NoColour;
    static constexpr Colour Black = 0x000000;
    static constexpr Colour White = 0xFFFFFF;

    enum class PenStyle { Solid, Dot };
    enum class PenMode { Copy, Xor, Not };
    enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

    // Paints on any device (an image, a printer). The device must outlive
    // the canvas; only one canvas may be open on a device at a time.
    explicit Canvas(QPaintDevice* device);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // An image ready for drawing: 32-bit, white, 96 dots per inch (so that
    // point sizes give the pixel sizes of a common screen).
    static QImage createImage(int width, int height);

    static QColor toQColor(Colour colour);
    static Colour fromQRgb(QRgb rgb);
    // The 0x00BBGGRR value of one image pixel (tests and pickers).
    static Colour pixel(const QImage& image, int x, int y);

    // Pen
    void setPenColour(Colour colour);
    void setPenWidth(int width);
    void setPenStyle(PenStyle style);
    void setPenMode(PenMode mode);
    Colour penColour() const { return m_penColour; }
    int penWidth() const { return m_penWidth; }
    PenStyle penStyle() const { return m_penStyle; }
    PenMode penMode() const { return m_penMode; }

    // Brush: a colour fills solid, NoColour leaves the inside untouched.
    void setBrushColour(Colour colour);
    Colour brushColour() const { return m_brushColour; }

    // Font
    void setFont(const QString& family, int pointSize, int styles = Regular);
    void setFontColour(Colour colour);
    Colour fontColour() const { return m_fontColour; }

    // Shapes
    void polygon(const QPoint* points, int count);
    void polyline(const QPoint* points, int count);
    void polygon(std::span<const QPoint> points) { polygon(points.data(), int(points.size())); }
    void polyline(std::span<const QPoint> points) { polyline(points.data(), int(points.size())); }
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void line(QPoint from, QPoint to);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);

    // Text with its top-left corner at (x, y). The background is filled with
    // the brush unless the brush has no colour.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text);
    int textHeight(const QString& text);

    // Pictures. With a transparent colour, pixels of exactly that colour are
    // left out. A null picture draws nothing.
    void draw(int x, int y, const QImage& picture, Colour transparent = NoColour);
    void stretchDraw(const QRect& target, const QImage& picture, Colour transparent = NoColour);

    QPainter& painter() { return m_painter; }

private:
    void applyPen();
    void applyBrush();
    void applyMode();
    bool penVisible() const { return m_penColour != NoColour; }

    QPainter m_painter;
    Colour m_penColour = Black;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    PenMode m_penMode = PenMode::Copy;
    Colour m_brushColour = White;
    Colour m_fontColour = Black;
    QFont m_font;
    QPoint m_penPos;
};
