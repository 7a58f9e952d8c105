/*
 * Shows an image in a widget resized to fit it, repainting just the exposed rectangles.
 */
#include "ui/image_view.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background, so the image has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setImage(const QImage& image) {
    m_image = image;
    resize(image.size());
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawImage(r, m_image, r);
}
