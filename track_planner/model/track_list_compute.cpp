/*
 * Works out which catalogue pieces and border pieces a circuit needs and sets them out as text
 * against the user's stock. Compute walks the pieces once, and each adds its share to the counts
 * of one brand. TrackListLines then reads those counts together with the stock, which must use the
 * same brand, type and category indices. The two name functions map these indices to text slots.
 */
#include "model/track_list_compute.h"

#include "model/circuit.h"
#include "model/track_list.h"
#include "texts/text_table.h"

namespace {

// A wide curve is split into nested lanes, starting with its own type and going outward. Outer and
// Super Outer Curves sweep pi/8, half of the inner types, so two are needed beside a Standard
// Curve: with l = 3 that gives 1 Standard, 2 Outer and 2 Super Outer.
void addPieces(TTrackList& list, const TTrack& p, int brand, int l) {
    int* counts = list.Counts[brand];
    const int type = p.TrackType;
    const bool curve = type >= StandardCurve && type <= SuperOuterCurve;
    if (type == AdaptationChicane) {
        list.Counts[BrandNINCO][AdaptationChicane] += l;
    } else if (!curve && type != CurvedChicane) {
        // Straight pieces are simply laid side by side, one per lane pair.
        counts[type] += l;
    } else if (l == 1) {
        counts[type] += 1;
    } else if (l == 4 && curve) {
        counts[InnerCurve] += 1;
        counts[StandardCurve] += 1;
        counts[OuterCurve] += 2;
        counts[SuperOuterCurve] += 2;
    } else if (type == StandardCurve) {
        counts[StandardCurve] += 1;
        counts[OuterCurve] += 2;
        if (l == 3)
            counts[SuperOuterCurve] += 2;
    } else if (type == InnerCurve) {
        counts[InnerCurve] += 1;
        counts[StandardCurve] += 1;
        if (l == 3)
            counts[OuterCurve] += 2;
    } else if (type == OuterCurve && l == 2) {
        counts[OuterCurve] += 1;
        counts[SuperOuterCurve] += 1;
    }
}

// Outer border pieces of a curve: (category, count) by lane factor.
struct Border {
    // A category of -1 means that no border piece applies.
    int category = -1;
    int count = 0;
};

// The border follows the outermost lane. An Inner Curve with l = 2 has a Standard Curve outside,
// so it needs the same category 4 as a single Standard Curve; with l = 3 two Outer Curves lie
// outside, giving two of category 6.
Border outerCurveBorder(int type, int l) {
    switch (type) {
    case StandardCurve:
    case CurvedChicane:
        if (l == 1)
            return {4, 1};
        if (l == 2)
            return {6, 2};
        if (l == 3)
            return {7, 4};
        return {};
    case InnerCurve:
        if (l == 1)
            return {5, 1};
        if (l == 2)
            return {4, 1};
        if (l == 3)
            return {6, 2};
        return {7, 4};
    case OuterCurve:
        if (l == 1)
            return {6, 1};
        if (l == 2)
            return {7, 2};
        return {};
    case SuperOuterCurve:
        return {7, 2};
    default:
        return {};
    }
}

// The lane factor plays no part, because the innermost lane is the piece's own type.
int innerCurveCategory(int type) {
    switch (type) {
    case StandardCurve:
    case CurvedChicane:
        return 8;
    case InnerCurve:
        return 9;
    case OuterCurve:
        return 10;
    case SuperOuterCurve:
        return 11;
    default:
        return -1;
    }
}

// Borders lie only along the two outside edges, so straights do not multiply them by the lane
// factor.
void addBorders(TTrackList& list, const TTrack& p, int brand, int l) {
    int* borders = list.BorderCounts[brand];
    const int type = p.TrackType;
    const int full = (p.InnerBorder ? 1 : 0) + (p.OuterBorder ? 1 : 0);
    switch (type) {
    case HalfStraight:
        borders[2] += full;
        return;
    case QuarterStraight:
        borders[3] += full;
        return;
    case StandardStraight:
    case ChangeoverTrack:
    case StartingStraight:
    case StartingChicane:
    case StraightChicane: {
        // A full side takes two pieces of the category that a Half Straight uses once. On NINCO a
        // half border is one more of them: one full side and one half side make 3. SCX counts
        // halves in category 0.
        borders[2] += 2 * full;
        const int halves =
            ((p.OuterHalfA || p.OuterHalfB) ? 1 : 0) + ((p.InnerHalfA || p.InnerHalfB) ? 1 : 0);
        borders[brand == BrandNINCO ? 2 : 0] += halves;
        return;
    }
    default:
        break;
    }
    // The half border flags are not read for curves, and types without a curve category add
    // nothing.
    if (p.InnerBorder && innerCurveCategory(type) >= 0)
        borders[innerCurveCategory(type)] += 1;
    const Border outer = outerCurveBorder(type, l);
    if (p.OuterBorder && outer.category >= 0)
        borders[outer.category] += outer.count;
}

QString rightAligned(const QString& text) {
    return text.rightJustified(3, u' ');
}

// Only an empty stock shows as "-": a negative count from a hand-edited
// stock file is shown as it is.
QString countOrDash(int n) {
    return n != 0 ? QString::number(n) : QStringLiteral("-");
}

QString line(const QString& brandName, const QString& name, int required, int stock) {
    QString text = brandName + name;
    // A longer name is not cut, so its number columns move to the right.
    if (text.size() < 42)
        text = text.leftJustified(42, u' ');
    // Needing 5 with 3 in stock shows 2 missing; a stock of -1 would show 6.
    const int missing = required - stock;
    return text + rightAligned(QString::number(required)) + QStringLiteral("    ") +
           rightAligned(countOrDash(stock)) + QStringLiteral("    ") +
           rightAligned(missing > 0 ? QString::number(missing) : QStringLiteral("-"));
}

} // namespace

// The slots lie in three separate runs: types 0 to 9 use 14 to 23, types 10 to 12 use 113 to 115,
// and 13 and 14 use 193 and 194.
int PieceTypeNameText(int type) {
    if (type <= StartingStraight)
        return 14 + type;
    if (type <= CurvedChicane)
        return 113 + (type - StartingChicane);
    return 193 + (type - SingleRacingInnerCurve);
}

// The category is used as an index unchecked, so it must be 0 to 11.
int BorderCategoryNameText(int category) {
    static constexpr int texts[BorderCategoryCount] = {128, 25, 26, 27, 28, 30,
                                                       32,  34, 29, 31, 33, 35};
    return texts[category];
}

void Compute(TTrackList& required, const TCircuit& circuit) {
    // Starts from zero, so counts from an earlier call do not add up.
    required = TTrackList();
    const int l = circuit.LaneFactor;
    for (int i = 1; i <= circuit.Count(); ++i) {
        const TTrack& p = circuit.Piece(i);
        // Single-racing curves are assigned by type, whatever their width says.
        const int brand = (p.IsNinco(l) || isSingleRacingType(p.TrackType)) ? BrandNINCO : BrandSCX;
        addPieces(required, p, brand, l);
        addBorders(required, p, brand, l);
    }
}

QStringList TrackListLines(const TTrackList& required, const TTrackList& stock, int language) {
    QStringList lines;
    for (int brand : {BrandNINCO, BrandSCX}) {
        const QString brandName =
            brand == BrandNINCO ? QStringLiteral("NINCO ") : QStringLiteral("SCX ");
        for (int t = 0; t < PieceTypeCount; ++t)
            if (required.Counts[brand][t] > 0)
                lines << line(brandName, Text(language, PieceTypeNameText(t)),
                              required.Counts[brand][t], stock.Counts[brand][t]);
        for (int c = 0; c < BorderCategoryCount; ++c)
            if (required.BorderCounts[brand][c] > 0)
                lines << line(brandName, Text(language, BorderCategoryNameText(c)),
                              required.BorderCounts[brand][c], stock.BorderCounts[brand][c]);
    }
    return lines;
}
