#pragma once

#include <QWidget>

// The start-up window: no border, on top, centred; the product name,
// description and version on a raised panel.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    // Shows the window and paints it at once (the event loop is not running
    // yet while the main window is built).
    void ShowAndPaint();
};
