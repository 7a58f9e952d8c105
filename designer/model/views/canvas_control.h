#pragma once

class TCanvas;

// What a view needs of the control it draws on: the canvas, its size, and a
// way to have what was drawn shown on screen. The window's canvas panel
// gives it; tests give an image of their own.
class CanvasControl {
public:
    virtual ~CanvasControl() = default;
    virtual TCanvas* canvas() = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    // The canvas was drawn on outside a paint: show the result.
    virtual void changed() = 0;
};
