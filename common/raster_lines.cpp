#include "common/raster_lines.h"

#include <algorithm>
#include <cmath>

// A line with an end far off the device is cut to a margin around it first,
// so that plotting stays proportional to what can be seen. Returns false when
// nothing of the line comes near the device.
bool clipToMargin(int& x0, int& y0, int& x1, int& y1, int width, int height) {
    if (withinMargin(x0, y0, width, height) && withinMargin(x1, y1, width, height))
        return true;
    const double left = -FarMargin;
    const double top = -FarMargin;
    const double right = double(width) + FarMargin;
    const double bottom = double(height) + FarMargin;
    // Liang-Barsky on the margin rectangle.
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const double sx = x0;
    const double sy = y0;
    x0 = int(std::lround(sx + t0 * dx));
    y0 = int(std::lround(sy + t0 * dy));
    x1 = int(std::lround(sx + t1 * dx));
    y1 = int(std::lround(sy + t1 * dy));
    return true;
}
