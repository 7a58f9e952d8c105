/*
 * Draws two cursors in code and keeps them in a table by number. RegisterScreenCursors has to run
 * before ScreenCursor can return them, and only once the GUI application object exists, because
 * pixmaps need it.
 */
#include "ui/cursors.h"

#include <QMap>
#include <QPainter>
#include <QPixmap>

namespace {

// Being local, the table is made on first use and not during static initialisation, before the
// application object.
QMap<int, QCursor>& cursors() {
    static QMap<int, QCursor> map;
    return map;
}

// A four-headed arrow for moving.
QCursor makeMover() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(16, 3, 16, 29);
    p.drawLine(3, 16, 29, 16);
    const QPoint heads[4][3] = {{{16, 1}, {12, 6}, {20, 6}},
                                {{16, 31}, {12, 26}, {20, 26}},
                                {{1, 16}, {6, 12}, {6, 20}},
                                {{31, 16}, {26, 12}, {26, 20}}};
    p.setBrush(Qt::black);
    for (const auto& head : heads)
        p.drawPolygon(head, 3);
    // The hot spot is the crossing of the two lines.
    return QCursor(pixmap, 16, 16);
}

// An arrow with a small part box for dragging a part.
QCursor makeDrag() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QPoint arrow[7] = {{0, 0}, {0, 16}, {4, 12}, {8, 20}, {10, 19}, {6, 11}, {12, 11}};
    p.drawPolygon(arrow, 7);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(14, 18, 14, 10);
    // The hot spot is the arrow's tip at 0, 0.
    return QCursor(pixmap, 0, 0);
}

} // namespace

void RegisterScreenCursors() {
    cursors()[crMover] = makeMover();
    cursors()[crDrag] = makeDrag();
}

QCursor ScreenCursor(int id) {
    // value() leaves the table as it is, where operator[] would add an entry for an unknown
    // number.
    return cursors().value(id, QCursor(Qt::ArrowCursor));
}
