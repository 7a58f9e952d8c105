/*
 * Builds a frameless window around the product labels and can put it on screen without a running
 * event loop.
 */
#include "ui/splash_form.h"

#include "ui/product_labels.h"
#include "ui/screen_centre.h"

#include <QApplication>
#include <QFrame>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("SplashForm");
    auto* outer = new QVBoxLayout(this);
    // Without an outer margin the raised panel itself forms the window's edge.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(32, 24, 32, 24);
    AddProductLabels(inner);
    outer->addWidget(panel);
    resize(360, 180);
}

void TSplashForm::ShowAndPaint() {
    CentreOnScreen(this);
    show();
    raise();
    // repaint draws at once instead of queueing; processEvents then handles the window events
    // still waiting.
    repaint();
    QApplication::processEvents();
}
