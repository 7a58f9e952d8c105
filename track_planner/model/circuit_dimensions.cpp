/*
 * Turns a circuit's bounds, its end position and lane lengths supplied by the caller into the
 * rounded figures of the dimensions window. Lengths come in as mm and go out as whole centimetres,
 * apart from the closing gap. The mean lane length feeds both its own figure and the area use.
 */
#include "model/circuit_dimensions.h"

#include "model/circuit.h"
#include "model/rounding.h"

#include <cmath>
#include <numbers>

namespace {

// Needs at least one piece; MeasureCircuit checks that before calling.
ClosingGap closingGap(const TCircuit& circuit) {
    const TTrack& first = circuit.Piece(1);
    const QPointF end = circuit.LastPiece().EndPoint();
    ClosingGap gap;
    gap.DistanceMm = rnd(std::hypot(end.x() - first.X, end.y() - first.Y));
    gap.AngleDegrees =
        rnd((circuit.LastPiece().EndHeading() - first.Angle) * 180 / std::numbers::pi);
    if (std::abs(gap.AngleDegrees) == 360)
        gap.AngleDegrees = 0;
    return gap;
}

// Share of the bounding rectangle that the track covers, as a percentage:
// the mean lane times the catalogue width of one lane pair.
int areaUse(const TCircuit& circuit, double meanLane) {
    if (meanLane == 0)
        return 0;
    const CircuitBounds b = circuit.GetBounds();
    const double k = circuit.DefaultBrand == BrandNinco ? 1.0 / 180 : 1.0 / 156;
    const double area =
        (static_cast<double>(b.Right) - b.Left) * (static_cast<double>(b.Bottom) - b.Top);
    if (area <= 0)
        return 0;
    // Dividing by k multiplies by the lane pair's width. A mean of 10000 mm at 180 mm on 3000 x
    // 2000 mm gives 30 percent, halved to 15 in single racing.
    double p = meanLane / area * 100 / k;
    if (circuit.SingleRacing)
        p /= 2;
    return rnd(p);
}

} // namespace

double MeanLaneLength(const TCircuit& circuit, const std::array<double, 8>& laneLengths) {
    if (circuit.SingleRacing)
        return laneLengths[0];
    const int lanes = 2 * circuit.LaneFactor;
    double sum = 0;
    for (int j = 0; j < lanes && j < 8; ++j)
        sum += laneLengths[j];
    // Two lanes of 10000 and 10400 mm with LaneFactor 1 give 20400 / 2 / 1 = 10200.
    return rnd(sum / 2 / circuit.LaneFactor);
}

CircuitDimensions MeasureCircuit(const TCircuit& circuit,
                                 const std::array<double, 8>& laneLengths) {
    CircuitDimensions d;
    const CircuitBounds b = circuit.GetBounds();
    d.LengthCm = rnd((static_cast<double>(b.Right) - b.Left) / 10);
    d.WidthCm = rnd((static_cast<double>(b.Bottom) - b.Top) / 10);
    for (int j = 0; j < 8; ++j)
        d.LaneCm[j] = rnd(laneLengths[j] / 10);
    const double mean = MeanLaneLength(circuit, laneLengths);
    d.MeanLaneCm = rnd(mean / 10);
    if (circuit.Count() > 0)
        d.Closing = closingGap(circuit);
    d.AreaUsePercent = areaUse(circuit, mean);
    return d;
}
