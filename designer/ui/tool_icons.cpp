/*
 * Draws each tool icon on a transparent pixmap of 24 by 24 pixels. ToolIconOf opens a painter,
 * draw picks the routine for the icon, and the routine sets the pens and brushes it needs. The
 * painter is new for every icon, so no state passes from one picture to the next, but within a
 * picture a helper leaves its pen and brush behind. Later strokes cover earlier ones, so the order
 * of the drawing calls matters.
 */
#include "ui/tool_icons.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The drawing routines use fixed coordinates laid out for 24 pixels; another size here would not
// scale them.
constexpr int kSize = 24;
const QColor kInk(32, 32, 32);
const QColor kShape(0, 96, 192);

// Marks each point with a 3 by 3 square: (3, 19) fills columns 2 to 4 and rows 18 to 20. It leaves
// the painter without a pen, so the callers run it last.
void drawPoints(QPainter& p, const QPoint* points, int count) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < count; ++i)
        p.drawRect(points[i].x() - 1, points[i].y() - 1, 3, 3);
}

void drawPolyline(QPainter& p) {
    const QPoint points[4] = {{3, 19}, {8, 6}, {15, 16}, {21, 4}};
    p.setPen(QPen(kShape, 2));
    p.drawPolyline(points, 4);
    drawPoints(p, points, 4);
}

void drawPolygon(QPainter& p) {
    const QPoint points[5] = {{12, 3}, {21, 10}, {17, 21}, {6, 21}, {3, 10}};
    p.setPen(QPen(kShape, 2));
    p.setBrush(QColor(170, 200, 240));
    p.drawPolygon(points, 5);
    drawPoints(p, points, 5);
}

void drawLetter(QPainter& p, const QRect& box) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(box.height());
    p.setFont(font);
    p.setPen(kShape);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
}

void drawEditText(QPainter& p) {
    drawLetter(p, QRect(0, 0, 16, 18));
    // A pencil over the letter.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 190, 60));
    const QPoint pencil[4] = {{12, 20}, {21, 11}, {23, 13}, {14, 22}};
    p.drawPolygon(pencil, 4);
    p.setBrush(kInk);
    // The tip shares the corners (12, 20) and (14, 22) with the pencil's body, so the two must be
    // moved together.
    const QPoint tip[3] = {{12, 20}, {14, 22}, {10, 23}};
    p.drawPolygon(tip, 3);
}

void drawColour(QPainter& p) {
    const QColor colours[4] = {Qt::red, QColor(0, 160, 0), Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(colours[i]);
        // i % 2 is the column and i / 2 the row: yellow, i = 3, stands at 12, 12. The step of 10
        // is 9 for the square and 1 for its pen.
        p.drawRect(2 + (i % 2) * 10, 2 + (i / 2) * 10, 9, 9);
    }
}

void drawPenWidth(QPainter& p) {
    int y = 4;
    for (int width = 1; width <= 5; width += 2) {
        p.fillRect(3, y, 18, width, kInk);
        // Widths 1, 3 and 5 start at y 4, 9 and 16, which leaves 4 free pixels between the bars.
        y += width + 4;
    }
}

void drawMovePoint(QPainter& p) {
    const QPoint points[3] = {{3, 20}, {10, 8}, {21, 18}};
    p.setPen(QPen(kShape, 2));
    p.drawPolyline(points, 3);
    // The moved point, and where it goes.
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(10, 8), 3, 3);
    p.setPen(QPen(kInk, 1));
    p.drawLine(13, 5, 20, 2);
    const QPoint head[3] = {{20, 2}, {16, 2}, {18, 5}};
    p.setBrush(kInk);
    p.drawPolygon(head, 3);
}

void drawDeleteShape(QPainter& p) {
    p.setPen(QPen(kShape, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 5, 13, 11);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(12, 12, 21, 21);
    p.drawLine(21, 12, 12, 21);
}

void drawMeasure(QPainter& p) {
    // A ruler with its marks.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(250, 230, 140));
    p.drawRect(1, 8, 21, 8);
    // Steps of 3 alternate even and odd x: long marks at 4, 10 and 16, short ones at 7, 13 and 19.
    for (int x = 4; x < 22; x += 3)
        p.drawLine(x, 8, x, x % 2 == 0 ? 13 : 11);
}

void drawPrint(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 2, 12, 8); // the paper going in
    // The printer covers the lower edge of the first sheet, and the printed page is then drawn
    // over the printer.
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(2, 9, 20, 9); // the printer
    p.setBrush(Qt::white);
    p.drawRect(6, 15, 12, 7); // the printed page
    p.drawLine(8, 18, 16, 18);
    p.drawLine(8, 20, 14, 20);
    p.fillRect(18, 11, 2, 2, QColor(0, 170, 0));
}

void drawSelect(QPainter& p) {
    const QPoint arrow[7] = {{5, 2}, {5, 19}, {9, 15}, {12, 22}, {15, 21}, {12, 14}, {18, 14}};
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, 7);
}

void drawMove(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.drawLine(12, 3, 12, 21);
    p.drawLine(3, 12, 21, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Each tip touches an edge of the icon, and the heads cover the ends of the shafts.
    const QPoint heads[4][3] = {{{12, 0}, {8, 5}, {16, 5}},
                                {{12, 24}, {8, 19}, {16, 19}},
                                {{0, 12}, {5, 8}, {5, 16}},
                                {{24, 12}, {19, 8}, {19, 16}}};
    for (const auto& head : heads)
        p.drawPolygon(head, 3);
}

void draw(QPainter& p, ToolIcon icon) {
    switch (icon) {
    case ToolIcon::Select:
        return drawSelect(p);
    case ToolIcon::Move:
        return drawMove(p);
    case ToolIcon::Polyline:
        return drawPolyline(p);
    case ToolIcon::Polygon:
        return drawPolygon(p);
    case ToolIcon::Rectangle:
        p.setPen(QPen(kShape, 2));
        // A new painter has no brush, so this draws just the outline.
        p.drawRect(3, 5, 18, 14);
        return;
    case ToolIcon::FilledRectangle:
        p.setPen(QPen(kShape, 2));
        p.setBrush(kShape);
        p.drawRect(3, 5, 18, 14);
        return;
    case ToolIcon::Text:
        return drawLetter(p, QRect(0, 0, kSize, kSize));
    case ToolIcon::EditText:
        return drawEditText(p);
    case ToolIcon::Colour:
        return drawColour(p);
    case ToolIcon::PenWidth:
        return drawPenWidth(p);
    case ToolIcon::MovePoint:
        return drawMovePoint(p);
    case ToolIcon::DeleteShape:
        return drawDeleteShape(p);
    case ToolIcon::Measure:
        return drawMeasure(p);
    case ToolIcon::Print:
        return drawPrint(p);
    }
}

} // namespace

QIcon ToolIconOf(ToolIcon icon) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, icon);
    p.end();
    return QIcon(pixmap);
}
