#pragma once

#include "model/l_partdef.h"
#include "model/t_track.h"

#include <QString>
#include <array>

class L_BRAND;

// The layout being planned: 32 track slots drawn from one active brand, and
// the placeholder part its empty tracks show. About 1 MB: keep it off the
// stack.
class T_DESIGN {
public:
    static constexpr int MaxTracks = 32;

    T_DESIGN();
    // A copy (an undo snapshot) has the tracks; its empty tracks show its
    // own placeholder, which keeps its size.
    T_DESIGN(const T_DESIGN& other);
    T_DESIGN& operator=(const T_DESIGN& other);

    void Clear();
    T_TRACK* NewTrack();
    [[nodiscard]] bool DeleteTrack(const T_TRACK* track);
    T_TRACK* FindTrackOf(const T_SECTION* section);
    bool IsChanged() const;
    void SetChanged(bool changed);
    int TrackCount() const;
    int SectionCount() const;
    void ComputeLaneLengths();
    void CountUsedParts() const;
    T_TRACK* FirstGroupTrack();
    void SetTrackAngle(T_TRACK* track, int heading);

    QString FileName = QStringLiteral("untitled.tr3");
    std::array<T_TRACK, MaxTracks> Tracks;
    L_BRAND* ActiveBrand = nullptr;
    L_PARTDEF Placeholder;
};
