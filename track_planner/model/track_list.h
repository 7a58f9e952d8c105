#pragma once

// Piece and border counts per brand, the shape of the user's stock and of a
// circuit's requirement. Brands here are numbered 1 SCX and 2 NINCO, unlike
// the brand flag of pieces (1 NINCO, 0 SCX).
constexpr int BrandSCX = 1;
constexpr int BrandNINCO = 2;
constexpr int PieceTypeCount = 15;
constexpr int BorderCategoryCount = 12;

class TTrackList {
public:
    TTrackList() = default;

    // Index 0 of the brand is unused so that the brand number is the index.
    int Counts[3][PieceTypeCount] = {};
    int BorderCounts[3][BorderCategoryCount] = {};

    bool operator==(const TTrackList& other) const;
};
