/*
 * Compares two sets of counts brand by brand, pieces before borders, stopping at the first
 * difference; the unused row 0 is left out.
 */
#include "model/track_list.h"

#include <algorithm>

bool TTrackList::operator==(const TTrackList& other) const {
    for (int brand = BrandSCX; brand <= BrandNINCO; ++brand) {
        if (!std::equal(Counts[brand], Counts[brand] + PieceTypeCount, other.Counts[brand]))
            return false;
        if (!std::equal(BorderCounts[brand], BorderCounts[brand] + BorderCategoryCount,
                        other.BorderCounts[brand]))
            return false;
    }
    return true;
}
