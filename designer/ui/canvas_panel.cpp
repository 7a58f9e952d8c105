/*
 * Keeps a drawing in an off-screen image and shows it on demand. Invalidate, a resize and a show
 * event run Paint, which wipes the image and has the owner draw it again, while paintEvent copies
 * it unchanged. Mouse events go to whichever handlers are set.
 */
#include "ui/canvas_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TCanvasPanel::TCanvasPanel(QWidget* parent) : QWidget(parent), Canvas(1, 1) {
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reports moves with no button pressed as well.
    setMouseTracking(true);
    setMinimumSize(1, 1);
}

void TCanvasPanel::Paint() {
    const QColor face = palette().color(QPalette::Window);
    Canvas.brush.color = fromQColor(face);
    Canvas.brush.style = TCanvas::bsSolid;
    Canvas.fillRect(0, 0, Canvas.width(), Canvas.height());
    if (OnPaint)
        OnPaint(this);
}

void TCanvasPanel::Invalidate() {
    // A side of 0 is raised to 1, so the image never becomes empty.
    if (Canvas.width() != width() || Canvas.height() != height())
        Canvas.resize(qMax(1, width()), qMax(1, height()));
    Paint();
    update();
}

void TCanvasPanel::paintEvent(QPaintEvent* event) {
    // Pending drawing must reach the image before it is copied.
    Canvas.flush();
    QPainter p(this);
    if (const QImage* image = Canvas.image())
        p.drawImage(event->rect(), *image, event->rect());
}

void TCanvasPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Canvas.resize(qMax(1, width()), qMax(1, height()));
    Paint();
}

void TCanvasPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Invalidate();
}

void TCanvasPanel::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event);
}

void TCanvasPanel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event);
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp)
        OnMouseUp(event);
}

void TCanvasPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (OnDblClick)
        OnDblClick(event);
}

void TCanvasPanel::wheelEvent(QWheelEvent* event) {
    // Without a handler the base class ignores the event, so that a parent can take it.
    if (OnWheel)
        OnWheel(event);
    else
        QWidget::wheelEvent(event);
}
