#pragma once

#include <QPoint>
#include <QPointF>
#include <array>
#include <cstdint>

class TCircuit;

// Piece types of both catalogues.
enum TrackTypeCode : std::uint8_t {
    StandardStraight = 0,
    HalfStraight = 1,
    QuarterStraight = 2,
    StandardCurve = 3,
    InnerCurve = 4,
    OuterCurve = 5,
    SuperOuterCurve = 6,
    ChangeoverTrack = 7,
    AdaptationChicane = 8,
    StartingStraight = 9,
    StartingChicane = 10,
    StraightChicane = 11,
    CurvedChicane = 12,
    SingleRacingInnerCurve = 13,
    SingleRacingOuterCurve = 14,
};
constexpr int TrackTypeCount = 15;

// Brand flag of pieces and circuits.
constexpr std::uint8_t BrandScx = 0;
constexpr std::uint8_t BrandNinco = 1;

// Catalogue widths and border strips, for one lane pair.
constexpr double NincoWidth = 180.0;
constexpr double ScxWidth = 156.0;
constexpr double NincoBorderWidth = 50.0;
constexpr double ScxBorderWidth = 40.0;

constexpr int OutlinePointCount = 18;

// Outline arrays are indexed 1..18 like the outline point numbers; index 0 is
// unused. Points 1..9 run along edge A (the left edge in the direction of
// travel) from start to end, points 10..18 back along edge B.
using WorldOutline = std::array<QPointF, OutlinePointCount + 1>;
using ScreenOutline = std::array<QPoint, OutlinePointCount + 1>;

bool isCurveType(int trackType);        // 3, 4, 5, 6, 12
bool isSingleRacingType(int trackType); // 13, 14
bool isStraightLikeType(int trackType); // 0, 1, 2, 7, 8, 9, 10, 11

// One track piece: its type and placement, its catalogue dimensions and
// borders, and its outline in millimetres and pixels. Painting lives apart
// (free functions taking a const TTrack&).
class TTrack {
public:
    TTrack() = default;

    // Builds a piece of the given type at (x, y) heading `angle`, reading
    // the lane factor, zoom and default borders from the circuit. Brand 1 is
    // NINCO, anything else SCX.
    static TTrack Create(const TCircuit& circuit, std::uint8_t trackType, double x, double y,
                         double angle, std::uint8_t mirror, std::uint8_t brand);

    // Recomputes WorldPoints, ScreenPoints and both border polygons.
    void ComputeOutline(const TCircuit& circuit);
    // Heading at the end of the piece, in [0, 2 pi).
    double EndHeading() const;
    // End of edge A (outline point 9): where the next piece starts.
    QPointF EndPoint() const;
    // Whether the point (mm) lies strictly inside the piece.
    bool ContainsPoint(QPoint q) const;
    // Re-types: sets Length and InnerRadius for TrackType and the piece's
    // brand. Leaves the outline alone.
    void SetDimensions(const TCircuit& circuit);
    // Makes the piece one of the brand's (NINCO when `ninco`, else SCX), as
    // Create makes it: width, border width and the catalogue's dimensions
    // for its type (none where the brand lacks the type).
    void TakeBrand(bool ninco, int laneFactor);

    // NINCO when Width / lane factor is exactly 180.
    bool IsNinco(int laneFactor) const;
    bool AnyInnerBorder() const { return InnerBorder || InnerHalfA || InnerHalfB; }
    bool AnyOuterBorder() const { return OuterBorder || OuterHalfA || OuterHalfB; }

    std::uint8_t TrackType = 0;
    double X = 0;            // mm, start of edge A
    double Y = 0;            // mm
    double Angle = 0;        // rad, heading at the start; grows clockwise on screen
    std::uint8_t Mirror = 0; // 0: curves turn right; 1: left
    double Width = 0;        // mm, catalogue width times the lane factor
    std::uint8_t Selected = 0;
    std::uint8_t ReplaceMark = 0; // next insertion re-types this piece
    std::uint8_t Fixed = 0;       // layout keeps this piece in place
    double Length = 0;            // straights: mm; curves: sweep in radians
    double InnerRadius = 0;       // curves: radius of the edge nearer the centre
    std::uint8_t InnerBorder = 0;
    std::uint8_t OuterBorder = 0;
    std::uint8_t OuterHalfA = 0; // outer half border, middle to end
    std::uint8_t OuterHalfB = 0; // outer half border, start to middle
    std::uint8_t InnerHalfA = 0;
    std::uint8_t InnerHalfB = 0;
    double BorderWidth = 0;
    std::array<std::uint8_t, 2> CrashBarriers{}; // [0] inner side, [1] outer side
    std::uint8_t Terrain = 0;                    // 0 asphalt, 1 sand, 2 snow, 3 water

    ScreenOutline ScreenPoints{};
    WorldOutline WorldPoints{};
    ScreenOutline InnerBorderPoints{};
    ScreenOutline OuterBorderPoints{};

private:
    void setDimensionsFor(bool ninco);
    void buildLocalOutline(std::array<QPointF, OutlinePointCount + 1>& p, int laneFactor) const;
    void computeBorders(double zoom);
};
