#pragma once

#include "common/canvas.h"
#include "model/views/canvas_control.h"

#include <QWidget>

#include <functional>

// The drawing surface of the four canvases. All drawing goes to a persistent
// off-screen image through the public Canvas, at any time (ghosts drawn by
// exclusive-or included); the widget only copies the image to the screen.
// When the panel's size changes (or Invalidate is called), the image is
// cleared to the panel colour and OnPaint lets the owner draw it again.
class TCanvasPanel : public QWidget, public CanvasControl {
    Q_OBJECT
public:
    explicit TCanvasPanel(QWidget* parent = nullptr);

    TCanvas Canvas;
    std::function<void(TCanvasPanel*)> OnPaint;

    // Repaints the image: panel colour, then OnPaint, then shows it.
    void Invalidate();

    // CanvasControl
    TCanvas* canvas() override { return &Canvas; }
    int clientWidth() const override { return width(); }
    int clientHeight() const override { return height(); }
    void changed() override { update(); }

    // Mouse events of the canvas, in pixels, for the views' handlers.
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnDblClick;
    std::function<void(QWheelEvent*)> OnWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Paint();
};
