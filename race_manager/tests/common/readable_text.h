#pragma once

#include "ui/main/lane_contrast.h"

#include <QImage>
#include <QWidget>

#include <algorithm>

// How well the best-standing pixel inside `area` of the widget (as drawn)
// stands out from `background`: for a lane number on its lane colour, the
// contrast of the digits' core. Keep frames out of the area, their shading
// would count as text.
inline double textContrastInside(QWidget* widget, const QRect& area, const QColor& background) {
    const QImage image = widget->grab().toImage();
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), background));
    return best;
}

// Below this the text blurs into its background.
constexpr double kReadableContrast = 3.0;
