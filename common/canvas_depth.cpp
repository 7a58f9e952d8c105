#include "common/canvas.h"

#include <algorithm>

// The depth layer: how the canvas follows a drawing's pixels in a layer's
// drawing orders. The primitives reach it through painterFor (drawings by
// the painter), followedOrders (thin lines written into the image) and
// follow (single pixels).

void TCanvas::DepthLayer::reset(int w, int h) {
    width = w;
    height = h;
    order.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
    broken = false;
    painted = 0;
    paintedArea = 0;
}

// A painted drawing reaching no further than `reach` is drawn on two scratch
// images whose reach is filled white and black first: a pixel that is not
// white on the one or not black on the other is covered, and holds the
// drawing's colour on the first. Copy-mode drawings with no antialiasing do
// not depend on what lies under them, so the real picture gets exactly those
// pixels. `draw` draws it again with the layer unset.
void TCanvas::follow(const QRect& reach, const std::function<void()>& draw) {
    DepthLayer* const layer = m_depth;
    m_depth = nullptr;
    const QRect box = m_image ? reach & m_image->rect() : QRect();
    layer->paintedArea += qint64(box.width()) * box.height();
    if (!writesDirectly() || pen.mode != pmCopy || layer->width != m_image->width() ||
        layer->height != m_image->height() || layer->current < 0 ||
        layer->current > DepthLayer::MaxOrder || ++layer->painted > layer->paintLimit ||
        layer->paintedArea > layer->areaLimit * qint64(layer->width) * layer->height) {
        layer->broken = true;
        draw();
        m_depth = layer;
        return;
    }
    flush();
    QImage* const image = m_image;
    const QPoint penPos = m_penPos;
    for (int k = 0; k < 2; ++k) {
        QImage& scratch = layer->scratch[k];
        if (scratch.size() != image->size() || scratch.format() != QImage::Format_RGB32) {
            scratch = QImage(image->size(), QImage::Format_RGB32);
            scratch.setDotsPerMeterX(image->dotsPerMeterX());
            scratch.setDotsPerMeterY(image->dotsPerMeterY());
        }
        const QRgb background = k == 0 ? 0xFFFFFFFFu : 0xFF000000u;
        for (int y = box.top(); y <= box.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(scratch.scanLine(y)) + box.left(), box.width(),
                        background);
        m_image = &scratch;
        m_device = &scratch;
        m_penPos = penPos;
        draw();
        flush();
    }
    m_image = image;
    m_device = image;
    if (!layer->test) {
        m_penPos = penPos;
        draw();
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* const white = reinterpret_cast<const QRgb*>(layer->scratch[0].constScanLine(y));
        const QRgb* const black = reinterpret_cast<const QRgb*>(layer->scratch[1].constScanLine(y));
        QRgb* const line = reinterpret_cast<QRgb*>(image->scanLine(y));
        std::uint16_t* const order = layer->order.data() + size_t(y) * size_t(image->width());
        const auto stored = std::uint16_t(layer->current + 1);
        for (int x = box.left(); x <= box.right(); ++x) {
            if ((white[x] & 0xFFFFFF) == 0xFFFFFF && (black[x] & 0xFFFFFF) == 0)
                continue;
            if (!layer->test)
                order[x] = stored;
            else if (stored > order[x])
                line[x] = white[x];
        }
    }
    m_depth = layer;
}

std::uint16_t* TCanvas::followedOrders(int w, int h) {
    DepthLayer* const layer = m_depth;
    if (pen.mode != pmCopy || layer->width != w || layer->height != h ||
        layer->order.size() != size_t(w) * size_t(h) || layer->current < 0 ||
        layer->current > DepthLayer::MaxOrder) {
        layer->broken = true;
        return nullptr;
    }
    return layer->order.data();
}
