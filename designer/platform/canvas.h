#pragma once

#include "platform/tcolor.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>

// A drawing surface with persistent pen, brush and font, in the manner the
// designer's drawing code expects: state is set once and used by every later
// call, lines leave out their end pixel, text is placed by its top-left corner
// and the pen can combine with the picture by exclusive-or or inversion.
//
// It draws on an off-screen QImage (owned or borrowed) or on any other paint
// device, such as a printer. The raster modes need an image.
class TCanvas {
public:
    enum PenMode { pmCopy, pmXor, pmNot };
    enum PenStyle { psSolid, psDash, psDot, psClear };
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

    TCanvas();
    // Draws on an image of its own of the given size, filled white.
    TCanvas(int width, int height);
    // Draws on a device owned by someone else (an image or a printer).
    explicit TCanvas(QPaintDevice* device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Replaces the own image by a new one of the given size, filled white.
    void resize(int width, int height);
    void setDevice(QPaintDevice* device);
    QPaintDevice* device() const { return m_device; }
    // The image drawn on, or none when drawing on another device.
    QImage* image() const { return m_image; }
    int width() const;
    int height() const;
    // Ends the open painter, so that the device can be read or resized.
    void flush();

    PenState pen;
    BrushState brush;
    FontState font;

    void moveTo(int x, int y);
    // Line from the pen position; the end pixel is left out.
    void lineTo(int x, int y);
    QPoint penPos() const { return m_penPos; }
    // Open line through the points; the last pixel is left out.
    void polyline(const QPoint* points, int count);
    // Closed, filled with the brush and outlined with the pen.
    void polygon(const QPoint* points, int count);
    // Rectangle and ellipse in the box from (x1, y1) up to but not including (x2, y2).
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush, no outline.
    void fillRect(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y); an opaque background in the
    // brush colour unless the brush is clear.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text);
    int textHeight(const QString& text);
    void draw(int x, int y, const QImage& picture);
    void stretchDraw(const QRect& target, const QImage& picture);
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor colour);

private:
    QPainter& painter();
    void applyPen(QPainter& p, bool forFill);
    void applyMode(QPainter& p);
    QFont qfont() const;
    void plotLine(QPainter& p, int x0, int y0, int x1, int y1);
    bool clipFarLine(int& x0, int& y0, int& x1, int& y1) const;

    std::unique_ptr<QImage> m_ownImage;
    QImage* m_image = nullptr;
    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QPoint m_penPos;
};
