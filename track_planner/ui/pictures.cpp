/*
 * Paints the planner's small pictures with QPainter into images in memory. Each picture starts
 * from a blank canvas and is built up in order, later shapes covering earlier ones, so moving a
 * step can hide a detail. ToolFace chooses by button name between the painters here and the glyph
 * and terrain faces from elsewhere, and PieceFace goes through it. MakeIconImages runs one table
 * of painters twice, the second time over a selection frame.
 */
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/tool_faces.h"

namespace {

// The fill is needed because a new QImage starts with undefined pixels. The format has an alpha
// channel, which the transparent default relies on.
QImage blank(int w, int h, QColor fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

void pageFace(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    // These two lines draw the folded corner inside the outline.
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void folderFace(QPainter& p) {
    p.setPen(QColor(120, 90, 20));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(1, 4, 12, 9);
    p.drawRect(1, 3, 5, 1);
    p.setBrush(QColor(250, 225, 130));
    p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
}

void diskFace(QPainter& p) {
    p.setPen(QColor(20, 30, 80));
    p.setBrush(QColor(50, 80, 170));
    // A one-pixel outline reaches one pixel past the given size: this square covers pixels 1 to 14
    // of the 16.
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(3, 9, 9, 5);
    // fillRect draws no outline, so the shutter slot is exactly 2 by 3 pixels.
    p.fillRect(8, 2, 2, 3, QColor(50, 80, 170));
}

void notesFace(QPainter& p) {
    p.setPen(QColor(100, 90, 40));
    p.setBrush(QColor(255, 245, 160));
    p.drawRect(2, 1, 11, 13);
    p.setPen(QColor(110, 110, 200));
    for (int y = 4; y <= 12; y += 2)
        p.drawLine(4, y, 11, y);
    // The margin comes after the ruled lines so that it crosses over them.
    p.setPen(QColor(200, 40, 40));
    p.drawLine(5, 1, 5, 14);
}

void genericFace(QPainter& p) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(2, 2, 11, 11);
}

} // namespace

QImage ToolFace(const QString& name) {
    QImage img = blank(16, 16);
    QPainter p(&img);
    // The order decides: these four names come before any glyph, ToolButton33 gets the terrain
    // face only when it has no glyph, and whatever is left gets the generic face.
    if (name == QLatin1String("ToolButton9"))
        pageFace(p);
    else if (name == QLatin1String("ToolButton1"))
        folderFace(p);
    else if (name == QLatin1String("ToolButton2"))
        diskFace(p);
    else if (name == QLatin1String("ToolButton55"))
        notesFace(p);
    else if (const QString glyph = ToolGlyph(name); !glyph.isEmpty())
        return GlyphFace(glyph);
    else if (name == QLatin1String("ToolButton33"))
        return TerrainFace(0);
    else
        genericFace(p);
    return img;
}

QImage PieceFace(int pieceType) {
    return ToolFace(PieceToolButton(pieceType));
}

QImage FixedMark() {
    // A drawing pin seen from above.
    QImage img = blank(16, 16);
    QPainter p(&img);
    p.setPen(QColor(90, 0, 0));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(3, 3, 9, 9);
    // Without a pen the highlight stays exactly 2 by 2 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 170));
    p.drawRect(5, 5, 2, 2);
    return img;
}

QImage FirstPieceMark() {
    // A small chequered flag on a pole.
    QImage img = blank(16, 16);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawLine(3, 1, 3, 14);
    // Squares are two pixels wide and start white at the top left. Row 2, column 3 starts at (10,
    // 6), and its odd sum makes it black. The outline follows last, or the squares would cover its
    // top and left sides.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(4 + col * 2, 2 + row * 2, 2, 2, (row + col) % 2 ? Qt::black : Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(4, 2, 8, 6);
    return img;
}

QImage MakeEmblem() {
    QImage img = blank(120, 90, Qt::white);
    QPainter p(&img);
    // A small oval circuit with the program's name inside.
    p.setPen(QPen(QColor(40, 40, 40), 9));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(10, 12, 100, 64, 30, 30);
    // The two light lines run two pixels outside and inside the middle of the dark band, so they
    // must be drawn after it.
    p.setPen(QPen(QColor(235, 235, 235), 1));
    p.drawRoundedRect(8, 10, 104, 68, 32, 32);
    p.drawRoundedRect(12, 14, 96, 60, 28, 28);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    // The red line crosses the top of the band, whose middle is at y = 12.
    p.drawLine(60, 7, 60, 17);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(18);
    f.setBold(true);
    // Smoothed letters would have near-white edge pixels, which would remain visible when white is
    // drawn transparent.
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(QColor(20, 60, 150));
    p.drawText(QRect(0, 30, 120, 28), Qt::AlignCenter, QStringLiteral("Veramo"));
    return img;
}

namespace {

void lapCounter(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(3, 8, 25, 16);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(6, 11, 19, 10);
    p.setPen(QColor(255, 60, 40));
    QFont f(QStringLiteral("Monospace"));
    f.setPixelSize(10);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.drawText(QRect(6, 11, 20, 10), Qt::AlignCenter, QStringLiteral("12"));
    p.setPen(Qt::black);
    p.drawLine(10, 24, 8, 29);
    p.drawLine(21, 24, 23, 29);
}

void startFlag(QPainter& p) {
    p.setPen(Qt::black);
    p.drawLine(5, 3, 5, 29);
    p.drawLine(6, 3, 6, 29);
    // Five columns and four rows of four pixels fill 20 by 16, so the frame drawn afterwards lies
    // on the outermost pixels of the squares.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.fillRect(7 + col * 4, 4 + row * 4, 4, 4,
                       (row + col) % 2 ? QColor(Qt::black) : QColor(250, 250, 250));
    p.setBrush(Qt::NoBrush);
    p.drawRect(7, 4, 19, 15);
}

void controller(QPainter& p) {
    // A hand throttle with its trigger and cable.
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(10, 4, 11, 22, 4, 4);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(21, 9, 5, 4);
    p.drawLine(15, 26, 15, 30);
    p.drawLine(15, 30, 27, 30);
}

void assistant(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(11, 3, 9, 9);
    p.setBrush(QColor(40, 150, 60));
    p.drawPolygon(QPolygon({{8, 14}, {23, 14}, {26, 26}, {5, 26}}));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(10, 26, 4, 4);
    p.drawRect(17, 26, 4, 4);
}

void powerSource(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(4, 7, 23, 19);
    // The bolt has no outline; the pen is set again below for the lead.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(QPolygon({{17, 9}, {10, 17}, {15, 17}, {13, 24}, {21, 14}, {16, 14}}));
    p.setPen(Qt::black);
    p.drawLine(27, 16, 30, 16);
}

} // namespace

std::array<QImage, 10> MakeIconImages() {
    using Draw = void (*)(QPainter&);
    // The order here fixes the order of the result. Index 7, for example, is entry 2, the
    // controller, in its selected form.
    const Draw kinds[5] = {lapCounter, startFlag, controller, assistant, powerSource};
    std::array<QImage, 10> out;
    for (int i = 0; i < 10; ++i) {
        QImage img = blank(32, 32);
        QPainter p(&img);
        if (i >= 5) {
            // Selected: a blue frame round the picture.
            p.setPen(QPen(QColor(0, 0, 255), 2));
            p.setBrush(Qt::NoBrush);
            // The two-pixel pen is centred on 1 and 31 and so fills the outer edge of the image.
            // The picture is painted after it and lies on top.
            p.drawRect(1, 1, 30, 30);
        }
        kinds[i % 5](p);
        out[size_t(i)] = img;
    }
    return out;
}

QImage AboutPicture() {
    QImage img = blank(64, 64, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two lanes of a curve with their slots.
    p.setPen(QPen(QColor(40, 40, 40), 22));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // quarter runs from twelve to nine o'clock around (52, 52). The slots below share that centre,
    // with radii 45 and 35 against 40 for the lane band.
    p.drawArc(QRect(12, 12, 80, 80), 90 * 16, 90 * 16);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawArc(QRect(7, 7, 90, 90), 90 * 16, 90 * 16);
    p.drawArc(QRect(17, 17, 70, 70), 90 * 16, 90 * 16);
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(2, 52, 22, 52);
    return img;
}
